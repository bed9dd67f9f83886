#pragma once

#include "core/menus/PopUp.hpp"

namespace driftshot {

class CanvasGroup;
class PlayButtonController;

namespace Models {
struct World;
}

/// Lets the player look along the worlds, and start a match in the current one. Showing the main panel closes it.
class MessageWorldMap : public PopUp {
 public:
  /// The id of the looping tweens that start anew whenever the current world comes into view.
  static constexpr std::string_view kJumpTweenId = "WorldMapIconJump";

  void Show(Action onComplete) override;
  void SetData();
  /// Looks that many worlds further round the ring.
  void OnArrowButtonPressed(int value);
  void OnBackPressed();

  // Set by the template
  Ref<CanvasGroup> LowerCanvas;
  Ref<Button> m_BackButton;
  Ref<Button> LeftButton;
  Ref<Button> RightButton;
  /// Swallows touches until the raft has made room.
  Ref<SceneObject> RaycastBlocker;
  Ref<CanvasGroup> PlayButtonGroup;
  Ref<PlayButtonController> ButtonUI;
  Ref<SceneObject> GlowRect;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Initialization();
  void SetUpVisualsOnMapChange(int SelectedMapIndex);
  void OnReachMap(const Models::World&) { Unlock(); }
  void Unlock();

  /// The world in view.
  int m_CurIndex = 0;
  int m_MaxIndex = 0;
};

}  // namespace driftshot
