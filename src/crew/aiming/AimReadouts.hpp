#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class CrewMember;
class WorldText;

/// Whole degrees: "-12°".
std::string AngleReadout(float angle);
/// Percent of the highest power, in three digits: "050".
std::string PowerReadout(float power);

/// Keeps a text showing a member's angle.
class WeaponAngleTracker : public Component {
 public:
  Ref<CrewMember> _CrewMember;
  Ref<WorldText> _Text;

 private:
  void LateUpdate() override;
};

/// Keeps a text showing a member's power.
class WeaponPowerTracker : public Component {
 public:
  Ref<CrewMember> _CrewMember;
  Ref<WorldText> _Text;

 private:
  void LateUpdate() override;
};

/// Decides what hangs over the player's member: an arrow while it waits for a drag, and the readouts during one.
class AimSigns : public Component {
 public:
  Ref<CrewMember> Member;
  Ref<SceneObject> TurnArrow;
  /// What the arrow's picture takes of the arrow's own space, over the whole of its sway.
  Rect TurnArrowArea;
  Ref<SceneObject> Readouts;

  /// Where the arrow stands at its full size while it is shown or pops up, in the world.
  std::optional<Rect> TurnArrowBounds() const;

 private:
  void LateUpdate() override;
  bool HasTurn() const;
  bool WantsTurnArrow() const;

  /// How far each has popped up, from 0 to 1.
  float m_ArrowShown = 0.f;
  float m_ReadoutsShown = 0.f;
};

/// The pixels, from the bottom left, that the arrow over the member on turn takes while it is shown or pops up.
std::optional<Rect> TurnArrowOnScreen();

}  // namespace driftshot
