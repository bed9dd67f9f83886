#include <map>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Pixels.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

/// Where a sprite's pixels are opaque, on a coarse grid laid over them.
using Silhouette = std::vector<bool>;
constexpr int kGrid = 24;

class Silhouettes {
 public:
  explicit Silhouettes(const Resources& resources) : m_Resources(resources) {}

  Silhouette Of(const SpriteRecord& sprite) {
    const Pixels& page = Page(sprite.page);
    Silhouette shape;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        const int x = sprite.pixelOrigin.x + (2 * column + 1) * sprite.pixelSize.x / (2 * kGrid);
        const int y = sprite.pixelOrigin.y + (2 * row + 1) * sprite.pixelSize.y / (2 * kGrid);
        shape.push_back(page.At(x, y).a > 128);
      }
    }
    return shape;
  }

 private:
  const Pixels& Page(int index) {
    auto found = m_Pages.find(index);
    if (found == m_Pages.end()) {
      const AtlasPage& page = m_Resources.Pages()[index];
      found = m_Pages.emplace(index, LoadAtlasPage(page.file, page.size).value()).first;
    }
    return found->second;
  }

  const Resources& m_Resources;
  std::map<int, Pixels> m_Pages;
};

/// How much of the two shapes is shared: 1 when they coincide.
float Overlap(const Silhouette& a, const Silhouette& b) {
  int both = 0;
  int either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 1.f : static_cast<float>(both) / static_cast<float>(either);
}

// A recoloured copy would pass every other check, so each character and each weapon must also stand out in outline.
TEST(Art, NoTwoCharactersOrWeaponsDifferByColourAlone) {
  const Resources resources;
  Silhouettes silhouettes(resources);
  for (const std::string_view family : {"SpriteBase/Skins/Character/CharSkinsAtlas", "SpriteBase/Weapons"}) {
    std::vector<std::pair<const SpriteRecord*, Silhouette>> drawn;
    for (const SpriteRecord* sprite : resources.SpritesIn(family)) drawn.emplace_back(sprite, silhouettes.Of(*sprite));
    ASSERT_GE(drawn.size(), 30u) << family;
    for (size_t i = 0; i < drawn.size(); ++i) {
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        EXPECT_LT(Overlap(drawn[i].second, drawn[j].second), 0.95f)
            << drawn[i].first->path << " " << drawn[j].first->path;
      }
    }
  }
}

}  // namespace
}  // namespace driftshot
