#pragma once

#include <span>

#include "engine/draw/Sdl.h"

namespace engine {

/// Fills triangles into a picture on the processor, as the renderer fills those of a texture that it draws
/// into: within the pixels whose centres they cover, each shared edge filled once, the texture filtered
/// smoothly and clamped at its edges, and each pixel laid over what is beneath. Colours are multiplied by
/// their alpha in the picture, in the texture and in the vertices; a vertex without alpha adds its light.
/// `clip` is in the picture's pixels, from its upper left corner, as are the vertices.
void fillTriangles(Bitmap& picture, const Bitmap& texture, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices, const SDL_Rect& clip);

}  // namespace engine
