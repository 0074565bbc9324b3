/*
 * Reads PNG and JPEG data from memory into bitmaps with straight alpha, and prepares bitmaps for
 * being drawn smaller or filtered. For either format pictureSize stands in front of the full
 * decoding, so a picture of unusable size is turned away by its header. Input that cannot be used
 * shows as an empty Bitmap, nullopt or false. halved and bleed weigh colours by alpha and so
 * expect it straight, which puts premultiply after them.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/draw/Sdl.h"

namespace engine {
namespace {

// Also keeps the int arithmetic of Bitmap in range: 8192 * 8192 is 67,108,864 pixels, or
// 268,435,456 bytes.
constexpr int largestSide = 8192;

/// Averages colours by their alpha, so that what cannot be seen does not count.
class Average {
 public:
  void add(Bitmap::Pixel pixel) {
    colour_ += glm::ivec3{pixel} * int{pixel.a};
    alpha_ += pixel.a;
  }
  int alphaSum() const { return alpha_; }
  // Adding half the divisor rounds to the nearest. A red of 200 at full alpha averaged with a
  // transparent pixel gives (200 * 255 + 127) / 255 = 200, undimmed. If all were transparent, the
  // divisor of 1 avoids a division by zero and the colour is black.
  Bitmap::Pixel withAlpha(int alpha) const { return {(colour_ + alpha_ / 2) / std::max(alpha_, 1), alpha}; }

 private:
  glm::ivec3 colour_{0};
  int alpha_ = 0;
};

using JpegDecoder = std::unique_ptr<void, decltype(&tjDestroy)>;

const unsigned char* unsignedData(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

glm::ivec2 jpegSize(std::string_view bytes) {
  const JpegDecoder decoder{tjInitDecompress(), tjDestroy};
  // Stays zero when the header yields no size, which pictureSize then refuses.
  glm::ivec2 size{0};
  int subsampling = 0;
  int colourSpace = 0;
  tjDecompressHeader3(decoder.get(), unsignedData(bytes), bytes.size(), &size.x, &size.y, &subsampling,
                      &colourSpace);
  return size;
}

constexpr std::size_t pngWord = sizeof(Uint32);

Uint32 pngWordAt(std::string_view bytes, std::size_t offset) {
  Uint32 bigEndian = 0;
  // Copied because the word may lie at any alignment. The caller must have checked that four bytes
  // remain at `offset`.
  SDL_memcpy(&bigEndian, bytes.data() + offset, pngWord);
  return SDL_SwapBE32(bigEndian);
}

glm::ivec2 pngSize(std::string_view bytes) {
  // The width follows the 8 bytes of signature and the first chunk's length and type, 4 bytes
  // each; the height comes next. A side of 2^31 or more turns negative as an int and is refused by
  // pictureSize.
  constexpr std::size_t sizeOffset = 16;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < sizeOffset + 2 * pngWord) return {0, 0};
  return {pngWordAt(bytes, sizeOffset), pngWordAt(bytes, sizeOffset + pngWord)};
}

/// After the signature come chunks: a length, a type, that many bytes, and a checksum of the last two.
bool pngChunksAreSound(std::string_view bytes) {
  // Needs at least the 8 bytes of the signature, which isWholePicture ensures by calling
  // pictureSize first. Three words are the least that a chunk takes up, when it holds no data.
  for (bytes.remove_prefix(2 * pngWord); bytes.size() >= 3 * pngWord;) {
    const std::size_t length = pngWordAt(bytes, 0);
    // Subtracting from the size, which the loop keeps at three words or more, cannot wrap round,
    // whatever length the file claims.
    if (length > bytes.size() - 3 * pngWord) return false;
    const std::string_view chunk = bytes.substr(pngWord, pngWord + length);
    if (crc32_z(0, unsignedData(chunk), chunk.size()) != pngWordAt(bytes, pngWord + chunk.size()))
      return false;
    // Only this last chunk proves that the file was not cut off between two chunks; what follows
    // it is not looked at.
    if (chunk.starts_with("IEND")) return true;
    bytes.remove_prefix(3 * pngWord + length);
  }
  return false;
}

Bitmap decodePng(std::string_view bytes) {
  const sdl::Owned<SDL_Surface> decoded{
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG")};
  if (!decoded) return {};
  const sdl::Owned<SDL_Surface> rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
  if (!rgba) return {};
  Bitmap bitmap({rgba->w, rgba->h});
  // The format stays the same; this copies row by row, since the surface's rows may be padded
  // while the bitmap's are not.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
  return bitmap;
}

}  // namespace

Bitmap Bitmap::halved() const {
  Bitmap half((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      // With an odd size the last column or row counts twice: for a width of 5, x = 2 reads column
      // 4 both times.
      const int right = std::min(2 * x + 1, size.x - 1);
      const int below = std::min(2 * y + 1, size.y - 1);
      Average average;
      average.add(at(2 * x, 2 * y));
      average.add(at(right, 2 * y));
      average.add(at(2 * x, below));
      average.add(at(right, below));
      half.at(x, y) = average.withAlpha((average.alphaSum() + 2) / 4);
    }
  }
  return half;
}

Bitmap Bitmap::padded() const {
  Bitmap larger(size + 2);
  for (int y = 0; y < size.y; ++y) std::copy_n(&at(0, y), size.x, &larger.at(1, y + 1));
  return larger;
}

void Bitmap::bleed() {
  for (int y = 0; y < size.y; ++y) {
    const std::array rows{&at(0, std::max(y - 1, 0)), &at(0, y), &at(0, std::min(y + 1, size.y - 1))};
    const auto columnShows = [&rows](int x) { return (rows[0][x].a | rows[1][x].a | rows[2][x].a) != 0; };
    for (int x = 0; x < size.x; ++x) {
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, size.x - 1);
      // Pixels with nothing visible around them are left alone, since their average would only be
      // black.
      if (rows[1][x].a != 0 || !(columnShows(left) || columnShows(x) || columnShows(right))) continue;
      Average average;
      for (const Pixel* row : rows)
        for (int column = left; column <= right; ++column) average.add(row[column]);
      // Alpha stays 0, so a pixel filled here has no weight in later averages, and colour spreads
      // by one pixel only, although the bitmap is changed in place.
      rows[1][x] = average.withAlpha(0);
    }
  }
}

void Bitmap::premultiply() {
  for (Pixel& pixel : pixels) {
    const glm::uvec3 straight{pixel};
    // Worked out in unsigned ints, as the product would not fit a byte: 200 at alpha 128 gives
    // (25600 + 127) / 255 = 100. Alpha 0 clears the colour, and with it what bleed filled in.
    pixel = Pixel{(straight * unsigned{pixel.a} + 127U) / 255U, pixel.a};
  }
}

bool isJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

std::optional<glm::ivec2> pictureSize(std::string_view bytes) {
  const glm::ivec2 size = isJpeg(bytes) ? jpegSize(bytes) : pngSize(bytes);
  if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > largestSide) return std::nullopt;
  return size;
}

bool isWholePicture(std::string_view bytes) {
  constexpr int mostHalvings = 3;
  // A JPEG has no checksums to go by, so it is decoded, at an eighth of its width and height.
  if (isJpeg(bytes)) return !decodeJpeg(bytes, mostHalvings).empty();
  return pictureSize(bytes) && pngChunksAreSound(bytes);
}

Bitmap decodePicture(std::string_view bytes) {
  if (isJpeg(bytes)) return decodeJpeg(bytes, 0);
  return pictureSize(bytes) ? decodePng(bytes) : Bitmap{};
}

Bitmap decodeJpeg(std::string_view bytes, int halvings) {
  const auto size = pictureSize(bytes);
  if (!size) return {};
  const int divisor = 1 << halvings;
  // Rounded up as the decoder rounds its scaled sizes, since it picks the largest scale that fits:
  // 1001 pixels at three halvings need (1001 + 7) / 8 = 126.
  Bitmap bitmap((*size + divisor - 1) / divisor);
  const JpegDecoder decoder{tjInitDecompress(), tjDestroy};
  const int status = tjDecompress2(decoder.get(), unsignedData(bytes), bytes.size(), &bitmap.pixels.front().r,
                                   bitmap.size.x, bitmap.pitch(), bitmap.size.y, TJPF_RGBA, 0);
  if (status != 0) return {};
  return bitmap;
}

}  // namespace engine
