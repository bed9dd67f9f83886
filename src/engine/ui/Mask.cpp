/*
 * Limits the drawing of the objects below and the reach of the pointer, both by the rectangle from
 * `Area`.
 */
#include "engine/ui/Mask.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

bool Mask::LetsPointerThrough(Vec2 worldPoint) const {
  // In an inverse mask it is the points inside the rectangle that are refused.
  return !m_Settings.cutsPointer || Area().ContainsWorldPoint(worldPoint) != m_Settings.inverse;
}

void Mask::ArrangeChildren(DrawList& list) {
  const Affine matrix = Area().Object().DrawMatrix();
  // A plain clip can only keep what is inside, so a hole without a shape is drawn as a square mask
  // instead.
  if (!m_Settings.shape && !m_Settings.inverse) return list.ClipTo(BoundsOf(matrix, Area().LocalRect()));

  const Sprite shape = m_Settings.shape ? m_Settings.shape : Sprite::Square();
  const SpriteLayout layout{.area = Area().LocalRect(),
                            .mode = shape.HasBorders() ? DrawMode::Sliced : DrawMode::Simple,
                            .unitSize = Vec2(m_Settings.borderScale)};
  list.BeginMask();
  DrawSprite(list, shape, matrix, layout, {});
  list.EndMask(m_Settings.inverse);
}

}  // namespace driftshot
