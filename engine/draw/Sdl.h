#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/draw/Bitmap.h"

/// Ownership of SDL's objects.
namespace engine::sdl {

struct Destroy {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

/// Shares the bitmap's pixels.
inline Owned<SDL_Surface> surfaceOver(Bitmap& bitmap) {
  return Owned<SDL_Surface>{SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32)};
}

/// RGBA and smoothly filtered; null if the renderer refuses.
inline Owned<SDL_Texture> makeTexture(SDL_Renderer& renderer, glm::ivec2 size,
                                      SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) {
  Owned<SDL_Texture> texture{SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)};
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

/// A colour channel from 0 to 1 as a byte.
inline Uint8 byteOf(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace engine::sdl
