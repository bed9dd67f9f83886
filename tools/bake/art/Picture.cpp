#include "bake/art/Picture.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zstd.h>
#include <glm/common.hpp>

#include "bake/art/Blocks.hpp"
#include "bake/art/Canvas.hpp"

namespace driftshot::bake {

Picture Rasterise(const SpriteSource& sprite, glm::ivec2 size) {
  Picture picture(size);
  const Canvas canvas(picture);
  const std::string document = sprite.Document();
  const RsvgRectangle viewport{0., 0., static_cast<double>(size.x), static_cast<double>(size.y)};

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!svg || !rsvg_handle_render_document(svg.get(), canvas.Context(), &viewport, &error)) {
    const std::unique_ptr<GError, decltype(&g_error_free)> fault(error, g_error_free);
    throw SourceError(sprite.file, fmt::format("\"{}\" cannot be drawn: {}", sprite.path, fault->message));
  }
  return picture;
}

PixelRect VisiblePart(const Picture& picture) {
  glm::ivec2 first = picture.size;
  glm::ivec2 last(-1);
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {.size = {1, 1}};
  first = glm::max(first - 1, 0);
  last = glm::min(last + 1, picture.size - 1);
  return {first, last - first + 1};
}

Picture Cropped(const Picture& picture, const PixelRect& part) {
  Picture cropped(part.size);
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) cropped.At(x, y) = picture.At(part.origin.x + x, part.origin.y + y);
  }
  return cropped;
}

void WritePng(const Picture& picture, const Path& file) {
  constexpr png_uint_32 kFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.size.x),
                  .height = static_cast<png_uint_32>(picture.size.y),
                  .format = kFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
    throw SourceError(file, image.message);
  }
}

void WritePage(const Picture& picture, const Path& file) {
  Colours page{picture.size, std::vector<uint8_t>(picture.pixels.size() * 4)};
  for (size_t index = 0; index < picture.pixels.size(); ++index) {
    const uint32_t word = picture.pixels[index];
    const std::array bytes{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
    std::ranges::copy(bytes, &page.bytes[index * 4]);
  }
  WriteFile(file, PackedPage(std::move(page), kPageLevels));
}

}  // namespace driftshot::bake
