/*
 * Converts between encoded pictures and pixels in memory, by way of SDL surfaces. Decoding and
 * rasterizing both load a surface and hand it to the same copying step, and encoding fills a
 * surface and saves it. Surfaces count rows from the top and bitmaps from the bottom, so each
 * direction flips them. Surfaces and streams sit in owning pointers, which release them when
 * something throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Regex.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw base::FormatError(fmt::format("Bad image: {}", SDL_GetError()));
  return {surface, SDL_FreeSurface};
}

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
  if (bytes.empty()) throw base::FormatError("Bad image: it is empty");
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Surfaces count their rows from the top.
void* Row(SDL_Surface& surface, int fromTop) {
  return static_cast<char*>(surface.pixels) + fromTop * surface.pitch;
}

/// Copies from the top left corner as much as fits.
Bitmap ToBitmap(SDL_Surface& source, int width, int height) {
  // This format means the bytes R, G, B, A in that order on any machine, which lets whole rows be
  // copied as Color32.
  const Surface surface = Own(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap(width, height);
  for (int row = 0; row < std::min(height, surface->h); ++row) {
    // With a height of 4, surface row 0 lands in bitmap row 3. Where the surface is smaller than
    // the bitmap, the rest keeps the default fill.
    std::memcpy(&bitmap.At(0, height - 1 - row), Row(*surface, row),
                std::min(width, surface->w) * sizeof(Color32));
  }
  return bitmap;
}

/// The library takes a gradient's bare numbers for pixels, where the standard means fractions of the shape.
std::string WithGradientsInPercent(std::string_view svg) {
  // Gradients in user space are passed over, since their numbers are coordinates and not
  // fractions.
  const base::Regex gradient("<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]*>");
  // Matches x1 to y2, cx, cy, fx, fy and r. The number must end at the quote, so x1="0.25" becomes
  // x1="25.000000%", while a value that already has a percent sign stays.
  const base::Regex fraction(R"((\s(?:[xy][12]|[cf][xy]|r)\s*=\s*["'])(-?\d*\.?\d+)(?=["']))");
  return gradient.Replace(svg, [&](const base::RegexMatch& tag) {
    return fraction.Replace(tag.value, [](const base::RegexMatch& attribute) {
      return fmt::format("{}{:f}%", attribute.Group(1).value,
                         base::ParseFloat(attribute.Group(2).value) * 100);
    });
  });
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  // Must come before the product below, where a negative width would turn into a huge unsigned
  // number.
  if (width < 0 || height < 0) throw base::ArgumentError("A bitmap cannot have a negative size");
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Open(bytes);
  // Both probes put the stream back where it was, so the loader starts at the first byte.
  const bool png = IMG_isPNG(stream.get());
  if (!png && !IMG_isJPG(stream.get())) throw base::FormatError("Bad image: it is neither PNG nor JPEG");
  const Surface surface = Own(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  return ToBitmap(*surface, surface->w, surface->h);
}

Bitmap Bitmap::Rasterize(std::string_view svg, int width, int height) {
  // Needs a name of its own, because the stream below reads from this string while the picture is
  // drawn.
  const std::string document = WithGradientsInPercent(svg);
  // The library rounds its size up, which may add a row or column of nothing.
  return ToBitmap(*Own(IMG_LoadSizedSVG_RW(Open(document).get(), width, height)), width, height);
}

std::string Bitmap::EncodePng() const {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int row = 0; row < height; ++row) {
    std::memcpy(Row(*surface, row), &pixels[static_cast<size_t>(height - 1 - row) * width],
                width * sizeof(Color32));
  }
  // Room for a picture that does not compress at all.
  std::string bytes(pixels.size() * (sizeof(Color32) + 2) + 1024, '\0');
  // Writes straight into the string, which must keep its size until the saving is done.
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, as its owner closes it and its position is still needed.
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw base::IoError(fmt::format("Cannot encode the image: {}", SDL_GetError()));
  }
  // The stream's position is now the count of bytes written, so this cuts off the unused room.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace engine
