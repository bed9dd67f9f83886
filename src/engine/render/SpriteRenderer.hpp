#pragma once

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMesh.hpp"

namespace driftshot {

/// Shows a sprite, with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
 public:
  struct Settings {
    Sprite sprite;
    Color color;
    SortingLayer sortingLayer;
    int order = 0;
    Vec2 size{0.f};  ///< In the object's units. Along an axis left at 0 the sprite has its own size.
    DrawMode mode = DrawMode::Simple;
    Vec2 scrollSpeed{0.f};  ///< Tiles a second of game time that a tiled sprite's pattern moves left and down.
    bool flipX = false;
    bool flipY = false;
    std::optional<VerticalGradient> gradient;
    bool greyscale = false;
    bool additive = false;
  };

  SpriteRenderer() : SpriteRenderer(Settings{}) {}
  explicit SpriteRenderer(const Settings& settings)
      : Renderer(settings.sortingLayer, settings.order), m_Settings(settings) {}

  const Sprite& GetSprite() const { return m_Settings.sprite; }
  void SetSprite(Sprite sprite) { m_Settings.sprite = std::move(sprite); }

  Color GetColor() const { return m_Settings.color; }
  void SetColor(const Color& color) { m_Settings.color = color; }
  float Alpha() const { return m_Settings.color.a; }
  void SetAlpha(float alpha) { m_Settings.color.a = alpha; }

  VerticalGradient GetGradient() const { return m_Settings.gradient.value_or(VerticalGradient{}); }
  void SetGradient(const VerticalGradient& gradient) { m_Settings.gradient = gradient; }

  /// Covers the picture with one colour, as far as that colour's alpha says. `kClear` ends the flash.
  void SetFlash(const Color& flash) { m_Flash = flash; }
  Color Flash() const { return m_Flash; }
  void SetGreyscale(bool greyscale) { m_Settings.greyscale = greyscale; }

  void SetFlipX(bool flip) { m_Settings.flipX = flip; }
  void SetFlipY(bool flip) { m_Settings.flipY = flip; }

  /// The size that is drawn, before the object's scale.
  Vec2 Size() const;
  void SetSize(Vec2 size) { m_Settings.size = size; }

  /// Moves a tiled sprite's pattern by that many tiles, on top of its scrolling.
  void SetScroll(Vec2 tiles) { m_Scroll = tiles; }

  /// The upright rectangle around the picture, in the world.
  Rect Bounds() const;

 private:
  void Render(DrawList& list) override;
  void OnCloned(const Component& original) override;

  Rect Area() const;
  Affine Flipped(Affine matrix) const;

  Settings m_Settings;
  Color m_Flash = kClear;
  Vec2 m_Scroll{0.f};
};

}  // namespace driftshot
