#pragma once

#include "effects/Configured.hpp"

namespace driftshot {

class Camera;
class RectTransform;

struct CameraEdgeSettings {
  enum class CameraEdgePosition {
    LeftEdge,
    LeftBotEdge,
    LeftTopEdge,
    RightEdge,
    RightBotEdge,
    RightTopEdge,
    TopEdge,
    BotEdge
  };

  /// Whether it moves its object there, or only answers questions.
  bool UpdateCameraPosition = true;
  CameraEdgePosition CameraEdgePos = CameraEdgePosition::LeftEdge;
};

/// Puts a new object on an edge or a corner of the main camera's view.
class CameraEdge : public Configured<CameraEdgeSettings> {
 public:
  using Configured::Configured;

  Vec3 GetCameraEdgePosition(CameraEdgePosition edge) const;
  Vec3 GetEdgePosition() const { return GetCameraEdgePosition(CameraEdgePos); }

 private:
  void OnCreate() override;

  Ref<Camera> m_Camera;
};

struct SafeAreaSettings {
  bool ApplyOnWidth = true;
  bool ApplyOnHeight = true;
};

/// Anchors a rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeArea : public Configured<SafeAreaSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
};

struct RectTransformResetSettings {
  enum class WhenType { WhenCreated, BeforeFirstFrame, WhenEnabled, WhenDisabled };

  WhenType InitOn = WhenType::WhenCreated;
  Vec3 InitPosition{0.f};
};

/// Puts a rectangle back at an anchored position at a chosen moment.
class RectTransformReset : public Configured<RectTransformResetSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override { ResetOn(WhenType::WhenCreated); }
  void OnEnable() override { ResetOn(WhenType::WhenEnabled); }
  void OnStart() override { ResetOn(WhenType::BeforeFirstFrame); }
  void OnDisable() override { ResetOn(WhenType::WhenDisabled); }
  void ResetOn(WhenType moment);
};

struct KeyboardInputFocusSettings {
  Ref<RectTransform> RectToMove;
};

/// Lifts a panel clear of an on-screen keyboard.
class KeyboardInputFocus : public Configured<KeyboardInputFocusSettings> {
 public:
  using Configured::Configured;

  /// For a text field to call as it gains and loses the caret.
  void OnInputFocus(bool focus);
};

}  // namespace driftshot
