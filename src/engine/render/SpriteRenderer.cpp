/*
 * Turns the component's settings into a single DrawSprite call. Size settles the extents, Area
 * places them around the pivot and Flipped mirrors the matrix. Render and Bounds share these
 * steps, but start from the object's draw matrix and world matrix respectively.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {

Vec2 SpriteRenderer::Size() const {
  const Vec2 given = m_Settings.size;
  const Vec2 own = m_Settings.sprite.WorldSize();
  return {given.x != 0.f ? given.x : own.x, given.y != 0.f ? given.y : own.y};
}

// With a pivot of (0.5, 0) and a size of 2 by 4, the area runs from (-1, 0) to (1, 4).
Rect SpriteRenderer::Area() const {
  const Vec2 size = Size();
  const Vec2 corner = -m_Settings.sprite.Pivot() * size;
  return {corner, corner + size};
}

// Negating an axis mirrors about the origin, where the pivot lies, so an off-centre picture swings
// to the other side.
Affine SpriteRenderer::Flipped(Affine matrix) const {
  if (m_Settings.flipX) matrix.x = -matrix.x;
  if (m_Settings.flipY) matrix.y = -matrix.y;
  return matrix;
}

Rect SpriteRenderer::Bounds() const { return BoundsOf(Flipped(Object().WorldMatrix()), Area()); }

void SpriteRenderer::Render(DrawList& list) {
  const Sprite& sprite = m_Settings.sprite;
  if (!sprite) return;
  DrawSprite(list, sprite, Flipped(Object().DrawMatrix()),
             {.area = Area(),
              .mode = m_Settings.mode,
              .unitSize = Vec2(1.f / sprite.GetData().record.units),
              .scroll = m_Scroll + m_Settings.scrollSpeed * Time::Now()},
             {.color = m_Settings.color,
              .gradient = m_Settings.gradient,
              .flash = m_Flash,
              .greyscale = m_Settings.greyscale ? 1.f : 0.f,
              .additive = m_Settings.additive});
}

void SpriteRenderer::OnCloned(const Component& original) {
  Renderer::OnCloned(original);
  m_Settings = static_cast<const SpriteRenderer&>(original).m_Settings;
}

}  // namespace driftshot
