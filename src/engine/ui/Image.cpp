/*
 * Draws a sprite, or a plain square without one, into the object's rectangle. Draw takes the full
 * layout from WholeLayout and has ApplyStraightFill shorten it for the straight and bar fills. The
 * clock fills use only the layout's area and go to DrawSpriteSector instead.
 */
#include "engine/ui/Image.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void Image::SetNativeSize() {
  if (m_Settings.sprite) Rectangle().SetSize(m_Settings.sprite.Size());
}

SpriteLayout Image::WholeLayout() const {
  const Sprite& sprite = m_Settings.sprite;
  SpriteLayout layout{.area = Rectangle().LocalRect(),
                      .mode = m_Settings.mode.value_or(sprite.HasBorders() ? DrawMode::Sliced : DrawMode::Simple),
                      .unitSize = Vec2(m_Settings.borderScale),
                      .scroll = m_Scroll,
                      .hollow = m_Settings.hollow};
  if (m_Settings.keepAspect && sprite) {
    const Vec2 fits = layout.area.Size() / sprite.Size();
    // The smaller ratio fits both ways: a sprite of 100 by 50 in a 300 by 300 rectangle gets 300
    // by 150, centred. This overrides a given mode too.
    layout.area = Rect::Around(layout.area.Centre(), sprite.Size() * std::min(fits.x, fits.y));
    layout.mode = DrawMode::Simple;
  }
  return layout;
}

void Image::ApplyStraightFill(SpriteLayout& layout) const {
  const Fill fill = m_Settings.fill;
  const Axis axis = fill == Fill::FromBottom || fill == Fill::FromTop ? kVertical : kHorizontal;
  const bool fromLow = fill == Fill::FromLeft || fill == Fill::FromBottom || fill == Fill::BarFromLeft;
  // Keeps the side the fill starts from and moves the opposite one.
  const auto shortenedTo = [&](float length) {
    Rect part = layout.area;
    (fromLow ? part.max : part.min)[axis] = fromLow ? part.min[axis] + length : part.max[axis] - length;
    return part;
  };

  const float whole = layout.area.Size()[axis];
  // FromRight at 0.25 on a width of 200 leaves the rightmost 50 units visible, with the picture
  // itself unchanged.
  layout.crop = shortenedTo(whole * FillAmount());
  if ((fill == Fill::BarFromLeft || fill == Fill::BarFromRight) && m_Settings.sprite) {
    // A bar too short for both its ends is cut off rather than squeezed.
    const SliceBorders& borders = m_Settings.sprite.GetData().record.borders;
    const float ends = std::min((borders.left + borders.right) * m_Settings.borderScale, whole);
    // With ends of 20 each and a width of 200, amount 0.5 makes area and crop 100 long. At 0.1 the
    // area stops at 40 while the crop goes on to 20.
    layout.area = shortenedTo(std::max(whole * FillAmount(), ends));
  }
}

void Image::Draw(DrawList& list) {
  const Fill fill = m_Settings.fill;
  // An amount of 0 paints nothing, but without a fill the amount is ignored.
  if (list.Hidden() || (fill != Fill::None && FillAmount() <= 0.f)) return;

  const Sprite& sprite = m_Settings.sprite ? m_Settings.sprite : Sprite::Square();
  const Affine matrix = Object().DrawMatrix();
  const Paint paint{.color = GetColor(),
                    .gradient = m_Settings.gradient,
                    .greyscale = m_Settings.greyscale ? 1.f : 0.f,
                    .additive = m_Settings.additive};
  SpriteLayout layout = WholeLayout();
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    // Negative angles run clockwise: a quarter filled is -90 degrees.
    const float sweep = (fill == Fill::Clockwise ? -360.f : 360.f) * FillAmount();
    return DrawSpriteSector(list, sprite, matrix, layout.area, m_Settings.fillStartAngle, sweep, paint);
  }
  if (fill != Fill::None) ApplyStraightFill(layout);
  DrawSprite(list, sprite, matrix, layout, paint);
}

void Image::OnCloned(const Component& original) {
  const auto& source = static_cast<const Image&>(original);
  m_Settings = source.m_Settings;
  // The current colour is kept by Graphic, and m_Settings.color still holds the one given at
  // construction.
  SetColor(source.GetColor());
}

}  // namespace driftshot
