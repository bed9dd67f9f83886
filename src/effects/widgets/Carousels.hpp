#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class RectTransform;
class Toggle;

struct SwipeTogglesSettings {
  /// Those that are hidden when it starts are left out.
  std::vector<Ref<Toggle>> Toggles;
  /// The toggle that it switched on last.
  int counter = 0;
  /// How long a swipe must be, in world units.
  float m_MaxDistanceToSwipe = 3.f;
};

/// Steps round a row of toggles with sideways swipes anywhere on the screen.
class SwipeToggles : public Configured<SwipeTogglesSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void Update() override;
  void EndSwipe(float distance);

  std::vector<Ref<Toggle>> m_Toggles;
  bool m_MouseDragIsActive = false;
  float m_MouseClickPositionX = 0.f;
};

struct SwipeMenuSettings {
  /// Each child has a `WeaponElement`.
  Ref<RectTransform> Container;
};

/// Swells and focuses the middle item of a list of weapons, if it has one.
class SwipeMenu : public Configured<SwipeMenuSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
};

struct CruselSettings {
  Ref<RectTransform> Container;
  Ref<RectTransform> Center;
  Vec3 CenterScale{0.f};
  Vec3 NormalScale{0.f};
  /// The share of the way to its scale that an item goes in each frame.
  float LerpTime = 0.1f;
};

/// A carousel, whose item at the centre stands out by its scale.
class Crusel : public Configured<CruselSettings> {
 public:
  using Configured::Configured;

  void GoToIndex(int index) { AutoCenterToChildSibling(index); }
  /// Glides the row until that item is at the centre.
  Tween AutoCenterToChildSibling(int index);

 private:
  void Update() override;
  float DistanceToCentre(const SceneObject& item) const;
};

}  // namespace driftshot
