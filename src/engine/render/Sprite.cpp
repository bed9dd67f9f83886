/*
 * Makes the shared data behind sprites, from baked records, from loose pixels or textures, and for
 * the plain shapes. A path leads to a record, and the record to data that is built on first use,
 * along with the atlas page it lies on. The other pictures get a record made up for them, so that
 * drawing treats all alike.
 */
#include "engine/render/Sprite.hpp"

#include <unordered_map>

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/render/Texture.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

using SharedData = std::shared_ptr<const Sprite::Data>;

/// Gives every use of a baked picture the same data, and every picture of an atlas page the same texture.
class BakedSprites {
 public:
  // Keyed by the record's address, so records must stay where they are. Sprites compare by their
  // data pointer, which makes two lookups of one path equal.
  const SharedData& DataOf(const SpriteRecord& record) {
    SharedData& data = m_Sprites[&record];
    if (!data) {
      const std::shared_ptr<Texture>& page = PageAt(record.page);
      const Vec2 topLeft = Vec2(record.pixelOrigin) / Vec2(page->size);
      const Vec2 bottomRight = Vec2(record.pixelOrigin + record.pixelSize) / Vec2(page->size);
      // Pixels count down from the page's top and sprites measure up from their bottom, so the
      // lower corner takes the larger v. A picture of 30 by 40 pixels at (10, 20) on a page of 100
      // by 200 gets (0.1, 0.3) to (0.4, 0.1).
      const Rect uv{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
      data = std::make_shared<Sprite::Data>(Sprite::Data{record, page, uv});
    }
    return data;
  }

 private:
  const std::shared_ptr<Texture>& PageAt(int index) {
    std::shared_ptr<Texture>& texture = m_Pages[index];
    if (!texture) {
      const AtlasPage& page = Service<Resources>().Pages()[index];
      texture = std::make_shared<Texture>(Texture::Kind::AtlasPage, page.size);
      texture->file = page.file;
      for (const Rect& area : page.opaqueAreas) {
        texture->opaqueAreas.push_back({area.min / Vec2(page.size), area.max / Vec2(page.size)});
      }
    }
    return texture;
  }

  std::unordered_map<const SpriteRecord*, SharedData> m_Sprites;
  std::unordered_map<int, std::shared_ptr<Texture>> m_Pages;
};

SharedData WholeTexture(std::shared_ptr<Texture> texture, Vec2 size, Vec2 pivot) {
  // The pivot comes as a share and is stored as a length: 0.5 of 64 becomes 32, which `Pivot`
  // divides by the size again.
  const SpriteRecord record{
      .pixelSize = texture->size, .size = size, .trimmed = {Vec2(0.f), size}, .pivot = pivot * size};
  return std::make_shared<Sprite::Data>(Sprite::Data{record, std::move(texture), {{0.f, 1.f}, {1.f, 0.f}}});
}

SharedData UnitShape(std::shared_ptr<Texture> texture) {
  // As large as a world unit has drawing units, so `WorldSize` gives 1 however many pixels the
  // texture has.
  return WholeTexture(std::move(texture), Vec2(SpriteRecord().units), Vec2(0.5f));
}

/// A white shape whose alpha depends on the distance from its centre, which is 1 at the middle of an edge.
SharedData RoundShape(int pixelsAcross, float (*alphaAt)(float distance)) {
  Pixels pixels = Pixels::Filled(glm::ivec2(pixelsAcross), kClear);
  for (int y = 0; y < pixelsAcross; ++y) {
    for (int x = 0; x < pixelsAcross; ++x) {
      // Measured at the pixel's middle, which keeps the shape symmetrical: of 64 pixels the first
      // is at -0.984 and the last at 0.984.
      const Vec2 fromCentre = (Vec2(x, y) + 0.5f) * (2.f / pixelsAcross) - 1.f;
      pixels.At(x, y) = Pixel::From(kWhite.WithAlpha(alphaAt(glm::length(fromCentre))));
    }
  }
  return UnitShape(Texture::FromPixels(std::move(pixels)));
}

struct PlainShapes {
  /// The disc stops short of its picture's edge, so that its rim stays smooth when it is drawn small.
  static constexpr float kDiscRadius = 0.94f;
  // Alpha falls by this much per unit of distance: from 1 at 0.9275 to 0 at 0.9525, about 1.2 of
  // the 48 pixels from centre to edge.
  static constexpr float kDiscSharpness = 40.f;

  SharedData square = UnitShape(std::make_shared<Texture>(Texture::Kind::White, glm::ivec2(1)));
  SharedData disc = RoundShape(96, [](float distance) { return (kDiscRadius - distance) * kDiscSharpness + 0.5f; });
  SharedData glow = RoundShape(64, [](float distance) { return 1.f - glm::smoothstep(0.f, 1.f, distance); });
};

}  // namespace

Sprite::Sprite(std::string_view path) : Sprite(Find(path)) {
  // The sprite stays empty after the error, so drawing it adds nothing.
  if (!m_Data && !path.empty()) Log::Error("There is no picture \"{}\".", path);
}

Sprite Sprite::Find(std::string_view path) {
  const SpriteRecord* record = path.empty() ? nullptr : Service<Resources>().FindSprite(path);
  return record ? Sprite(Service<BakedSprites>().DataOf(*record)) : Sprite();
}

std::vector<Sprite> Sprite::AllIn(std::string_view folder) {
  std::vector<Sprite> sprites;
  for (const SpriteRecord* record : Service<Resources>().SpritesIn(folder)) {
    sprites.push_back(Sprite(Service<BakedSprites>().DataOf(*record)));
  }
  return sprites;
}

Sprite Sprite::FromPixels(Pixels pixels, Vec2 pivot) {
  return FromTexture(Texture::FromPixels(std::move(pixels)), pivot);
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
  // A size of zero would make `Pivot` divide by zero.
  if (!texture || texture->size.x <= 0 || texture->size.y <= 0) return {};
  // Read before the call, since the texture is moved away in its arguments.
  const Vec2 size(texture->size);
  return Sprite(WholeTexture(std::move(texture), size, pivot));
}

Sprite Sprite::Square() { return Sprite(Service<PlainShapes>().square); }
Sprite Sprite::Disc() { return Sprite(Service<PlainShapes>().disc); }
Sprite Sprite::Glow() { return Sprite(Service<PlainShapes>().glow); }

}  // namespace driftshot
