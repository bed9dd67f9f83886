#pragma once

#include <optional>

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMesh.hpp"
#include "engine/ui/Graphic.hpp"

namespace driftshot {

/// How an image shows its fill amount.
enum class Fill {
  None,
  // Cut off straight.
  FromLeft,
  FromRight,
  FromBottom,
  FromTop,
  // A sliced picture that is drawn shorter, so that it keeps both its rounded ends.
  BarFromLeft,
  BarFromRight,
  // Like a clock's hand, from `fillStartAngle`.
  Clockwise,
  Anticlockwise,
};

/// A picture that covers its rectangle. For a camera's texture, give it `Sprite::FromTexture`.
class Image final : public Graphic {
 public:
  struct Settings {
    /// Without one, the image is a plain rectangle of its colour.
    Sprite sprite;
    Color color;
    /// Unless it is given, a sprite with borders is sliced and any other is stretched.
    std::optional<DrawMode> mode;
    /// Fits the whole picture into the middle of the rectangle, undistorted.
    bool keepAspect = false;
    /// The size at which borders and tiles are drawn: 0.5 makes corners half as large.
    float borderScale = 1.f;
    /// Leaves out the middle of a sliced picture, for a frame that is clear inside.
    bool hollow = false;
    Fill fill = Fill::None;
    float fillAmount = 1.f;
    float fillStartAngle = 90.f;
    std::optional<VerticalGradient> gradient;
    bool greyscale = false;
    bool additive = false;
    bool stopsPointer = true;
  };

  Image() : Image(Settings{}) {}
  explicit Image(const Settings& settings) : Graphic(settings.color, settings.stopsPointer), m_Settings(settings) {}

  const Sprite& GetSprite() const { return m_Settings.sprite; }
  void SetSprite(Sprite sprite) { m_Settings.sprite = std::move(sprite); }
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Fill FillKind() const { return m_Settings.fill; }
  float FillAmount() const { return m_Settings.fillAmount; }
  void SetFillAmount(float amount) { m_Settings.fillAmount = amount > 0.f ? std::min(amount, 1.f) : 0.f; }

  float BorderScale() const { return m_Settings.borderScale; }
  void SetBorderScale(float scale) { m_Settings.borderScale = scale; }
  /// How many tiles a tiled picture has moved left and down.
  Vec2 Scroll() const { return m_Scroll; }
  void SetScroll(Vec2 tiles) { m_Scroll = tiles; }

  void SetGreyscale(bool greyscale) { m_Settings.greyscale = greyscale; }
  const std::optional<VerticalGradient>& GetGradient() const { return m_Settings.gradient; }
  void SetGradient(std::optional<VerticalGradient> gradient) { m_Settings.gradient = gradient; }

 private:
  void Draw(DrawList& list) override;
  void OnCloned(const Component& original) override;

  SpriteLayout WholeLayout() const;
  void ApplyStraightFill(SpriteLayout& layout) const;

  Settings m_Settings;
  Vec2 m_Scroll{0.f};
};

}  // namespace driftshot
