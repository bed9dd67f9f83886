#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.hpp"

namespace driftshot {

struct Glyph;
struct Texture;

/// Keeps each glyph that has been drawn as a field of distances to its contour. One such field gives a crisp letter at
/// every size, and an outline of any width. Reached as `Service<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  static constexpr float kTexelsPerEm = 64.f;

  /// How far from the contour distances are kept, in ems.
  static constexpr float kReach = 0.25f;

  /// The whole texels that the field of a glyph with this ink covers, in ems.
  static Rect FieldBounds(const Rect& ink);

  /// Makes the glyph's field, unless it has one.
  void Place(Glyph& glyph);

 private:
  /// Finds room on the last page, or on a new one, and gives its top left corner.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::vector<std::shared_ptr<Texture>> m_Pages;
  glm::ivec2 m_Cursor{0};
  int m_ShelfHeight = 0;
};

}  // namespace driftshot
