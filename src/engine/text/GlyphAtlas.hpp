#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.hpp"

namespace driftshot {

struct Glyph;
struct Texture;

/// Keeps each glyph that has been drawn as a field of distances to its contour. One such field gives a crisp letter at
/// every size, and an outline of any width. A glyph gets its room at once, but its field is only worked out when its
/// page is next copied to the graphics card, so that text which is hidden costs next to nothing. The pages themselves
/// are kept on the card alone, on no more rows than their fields reach; a page that grows has its fields worked out
/// again.
/// Reached as `Service<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  static constexpr float kTexelsPerEm = 64.f;

  /// How far from the contour distances are kept, in ems.
  static constexpr float kReach = 0.25f;

  /// The whole texels that the field of a glyph with this ink covers, in ems.
  static Rect FieldBounds(const Rect& ink);

  /// Gives the glyph room for its field, unless it has some.
  void Place(Glyph& glyph);

  /// Whether every glyph that has room has had its field worked out.
  bool AllWorkedOut() const;

 private:
  struct Field {
    const Glyph* glyph;
    glm::ivec2 size;
    glm::ivec2 corner;
    const Texture* page;
    bool written = false;
  };

  /// Works out the fields on the page that the card's copy lacks, or all of them for a new copy.
  void WriteFieldsOn(Texture& page, bool whole);

  /// Finds room on the last page, or on a new one, and gives its top left corner.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::vector<std::shared_ptr<Texture>> m_Pages;
  std::vector<Field> m_Fields;
  glm::ivec2 m_Cursor{0};
  int m_ShelfHeight = 0;
};

}  // namespace driftshot
