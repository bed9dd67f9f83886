#pragma once

#include <optional>
#include <string>

#include "core/tools/GameExtensions.hpp"
#include "core/tools/GameTools.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/LayoutGroups.hpp"

namespace driftshot {

/// How a step ended.
enum class CompleteState { NormalCompleted, Skipped };
enum class HiglightType { None, WhiteBright, Fadeded };
/// How the hole keeps up with its target once it is open.
enum class FollowTypes { None, Position, Pivot };
enum class DefaultButtonsType { None, TellMeMore, Skip };
/// Where on the screen the guide speaks.
using SpeechAnchor = ChildAlignment;

/// The guides, in the order of their pictures.
namespace Guides {
inline constexpr int Skipper = 0;
inline constexpr int Shipwright = 1;
inline constexpr int CaptainBrine = 2;
}  // namespace Guides

struct TutorialSpeechData {
  static constexpr int kUsualWidth = 1000;
  /// The narrowest that a bubble gets to leave something in sight.
  static constexpr int kLeastWidth = 480;

  int spriteIdex = Guides::Skipper;
  /// Already translated.
  std::string Speechtext = "Defaulte Text";
  SpeechAnchor childAligment = SpeechAnchor::UpperLeft;
  int Prefered_Width = kUsualWidth;
  /// Off while the screen shows no top bar, as in the match before its bar comes in: the guide and its buttons then
  /// stand at the very top, clear of the crew below.
  bool belowTopBar = true;
};

/// The hole in the backdrop, with its label and finger.
struct TutorialFocusData {
  /// A rectangle of the interface, or anything in the world.
  Ref<SceneObject> targetTrans;
  bool Breath = false;
  /// Added to both the width and the height.
  float Margins = 100.f;
  HiglightType highlightType = HiglightType::Fadeded;
  std::string MessageText;
  GameExtensions::AnchorPresets childAligment = GameExtensions::AnchorPresets::TopCenter;
  FollowTypes FollowType = FollowTypes::None;
  /// The size of a target in the world, in canvas units.
  int CustomWidth = 0;
  int CustomHeight = 0;
  GameExtensions::AnchorPresets fingerAligment = GameExtensions::AnchorPresets::None;
};

/// Something more to show for as long as the step lasts.
struct TutorialTemplateData {
  Template template_;
  bool snapToFocus = false;
};

struct TutorialTransparencyData {
  float alpha = 0.8f;
  bool BlockRaycast = true;
  bool Interactable = true;
  bool CloseOnAnyClick = false;
};

/// A button without an action is hidden.
struct TutorialButtonData {
  Action Button1_Action;
  Action Button2_Action;
  std::string Button1_Text;
  std::string Button2_Text;
  GameTools::BaseColorType Button1_ColorType = GameTools::BaseColorType::ORANGE;
  GameTools::BaseColorType Button2_ColorType = GameTools::BaseColorType::GREEN;
};

/// One guided step. Every part may be left out.
struct TutorialData {
  std::optional<TutorialSpeechData> speechData;
  std::optional<TutorialFocusData> focusData;
  std::optional<TutorialTemplateData> templateData;
  std::optional<TutorialTransparencyData> tutorialTransparencyData;
  std::optional<TutorialButtonData> buttonData;
  /// A notice that completes the step.
  std::string Event;
  Action OnStart;
  std::function<void(CompleteState)> OnFinish;
  CompleteState completedState = CompleteState::NormalCompleted;
  /// Real seconds before it is shown.
  float Delay = 0.f;
  FollowTypes ReadyToFollow = FollowTypes::None;
};

/// A guide's translated line.
TutorialSpeechData GuideLine(std::string_view key, int guide = Guides::Skipper,
                             SpeechAnchor anchor = SpeechAnchor::UpperLeft,
                             int width = TutorialSpeechData::kUsualWidth);
/// The label that most holes bear.
std::string TapHereText();
/// For a step whose finish does not care how it came about.
std::function<void(CompleteState)> Then(Action action);

}  // namespace driftshot
