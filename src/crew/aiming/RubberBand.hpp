#pragma once

#include "engine/render/Gradient.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class LineRenderer;
class PyramidWarManager;
class SpriteRenderer;

/// The band that stretches from where a drag began to the finger, and takes its colour from the power. It turns
/// sheer where it would hide a crew member.
class RubberBand : public Component {
 public:
  /// Starts a band that shows a member's aim.
  void InitRubberBand(Ref<CrewMember> crewMember);
  /// The other two measure the drag for themselves.
  void InitRubberBand(Ref<PyramidWarManager> manager);
  void InitRubberBand(bool tutorialDrag);

  /// From 0 to 1.
  float GetPower() const { return m_Power; }
  /// In degrees for a member's band, otherwise from 0 to 1.
  float GetAngle() const { return m_Angle; }

  Ref<LineRenderer> Line;
  Ref<LineRenderer> LineArrows;
  Ref<SpriteRenderer> FollowFingerIcon;
  /// The ring where the drag began.
  Ref<SpriteRenderer> AnchorIcon;
  Gradient BandColor;

  float m_Power = 0.f;
  float m_Angle = 0.f;

 private:
  void LateUpdate() override;

  void ShowLines(bool shown);
  void Measure(Vec2 finger);
  void Stretch(Vec2 finger);
  void Paint(Vec2 finger);

  Ref<CrewMember> m_CrewMember;
  Vec2 m_StartPosition{0.f};
  Ref<PyramidWarManager> _PyramidWarManager;
  bool m_PyramidAim = false;
  bool m_CanFire = false;
  bool m_NormalMode = false;
  float m_Opacity = 1.f;
};

}  // namespace driftshot
