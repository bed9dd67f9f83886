#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/LayerMask.hpp"

namespace driftshot {

class DrawList;

/// Looks straight at the world from its object's position, upright and without perspective.
/// It may be moved and zoomed in fixed steps: it is drawn between them.
class Camera : public Component {
 public:
  struct Settings {
    float size = 5.f;  ///< Half the height of the view, in world units.
    Color background = kBlack;
    LayerMask layers = LayerMask::All();  ///< It shows only the objects on these.
    glm::ivec2 textureSize{0};            ///< If given, it draws to a transparent texture, and never to the screen.
  };

  /// The camera that draws to the screen: the one enabled last. Empty if there is none.
  static Ref<Camera> Main();

  /// Every running camera, in the order in which they were enabled.
  static std::span<const Ref<Camera>> All();

  Camera() : Camera(Settings{}) {}
  explicit Camera(const Settings& settings);

  float OrthographicSize() const { return m_Settings.size; }
  void SetOrthographicSize(float size);
  Color Background() const { return m_Target ? kClear : m_Settings.background; }
  void SetBackground(const Color& color) { m_Settings.background = color; }

  glm::ivec2 PixelSize() const;
  float Aspect() const;

  /// The part of the world that it sees.
  Rect View() const;
  /// The same as it is drawn this frame, between two fixed steps. What must hold still on screen goes by this.
  Rect DrawnView() const;

  /// Screen points are in pixels from the bottom left.
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;
  /// As shares of the view, from its bottom left.
  Vec2 WorldToViewport(Vec2 worldPoint) const { return (worldPoint - View().min) / View().Size(); }

  /// What a camera with a texture draws, kept up to date while it runs.
  Sprite Picture() const { return Sprite::FromTexture(m_Target); }
  const std::shared_ptr<Texture>& Target() const { return m_Target; }
  /// Frees the texture's memory until the camera next draws.
  void ReleaseTarget();

  /// Fills a list with what it sees now. This needs no graphics. What lay behind a picture that hid all of the view
  /// the last time is not gathered, as long as such a picture still hides it.
  void Gather(DrawList& list) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Rect ViewAround(Vec2 centre, float size) const { return Rect::Around(centre, 2.f * size * Vec2(Aspect(), 1.f)); }

  Settings m_Settings;
  std::shared_ptr<Texture> m_Target;

  /// The fixed step that last zoomed it, named by the time at which it ends, and the size before that step.
  double m_ZoomingStep = -1.0;
  float m_SizeBeforeStep = 0.f;

  /// The sorting of the last picture that hid all of its view when it last gathered, if one did.
  mutable std::optional<std::uint64_t> m_CoverSorting;
};

}  // namespace driftshot
