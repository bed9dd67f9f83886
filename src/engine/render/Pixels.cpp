#include "engine/render/Pixels.hpp"

#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <zstd.h>

namespace driftshot {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

std::optional<Pixels> ReadSurface(const Surface& loaded) {
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // Rows of four-byte pixels are never padded.
  const auto* first = static_cast<const Pixel*>(rgba->pixels);
  return Pixels{{rgba->w, rgba->h}, {first, first + static_cast<size_t>(rgba->w) * rgba->h}};
}

void Premultiply(Pixel& pixel) {
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
  }
}

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

Color Pixel::ToColor() const {
  const float alpha = a;
  return a == 0 ? kClear : Color{r / alpha, g / alpha, b / alpha, alpha / 255.f};
}

Pixels Pixels::Filled(glm::ivec2 size, const Color& color) {
  return {size, std::vector(static_cast<size_t>(size.x) * size.y, Pixel::From(color))};
}

std::optional<Pixels> DecodeImage(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  auto pixels = ReadSurface(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
  if (pixels) std::ranges::for_each(pixels->data, Premultiply);
  return pixels;
}

std::optional<Pixels> LoadAtlasPage(const std::string& file, glm::ivec2 size) {
  std::size_t packedBytes = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> packed(SDL_LoadFile(file.c_str(), &packedBytes), SDL_free);
  if (!packed) return std::nullopt;
  Pixels pixels{size, std::vector<Pixel>(static_cast<size_t>(size.x) * size.y)};
  const std::size_t bytes = pixels.data.size() * sizeof(Pixel);
  if (ZSTD_decompress(pixels.data.data(), bytes, packed.get(), packedBytes) != bytes) return std::nullopt;
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  std::vector<Pixel> straight = pixels.data;
  std::ranges::for_each(straight, Unpremultiply);
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), pixels.size.x, pixels.size.y, 32,
                                                           pixels.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) bytes.clear();
  return bytes;
}

bool SavePng(const Pixels& pixels, const std::string& file) {
  const std::string bytes = EncodePng(pixels);
  return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes << std::flush);
}

}  // namespace driftshot
