/*
 * Builds the parts that scenes have in common: the camera, the canvas for windows, the sounds for
 * cues and the opening fade. Each function returns a builder for the caller to add to its scene,
 * and the canvases take their place from `CanvasOrders`.
 */
#include "scenes/SceneParts.hpp"

#include "core/events/Cues.hpp"
#include "core/events/GameEvent.hpp"
#include "core/loading/FadeUiManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/timing/Time.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/messages/MessageTemplates.hpp"

namespace driftshot {

namespace {

Builder CueSound(std::string_view cue, AudioClip clip) {
  return Build(std::string(cue)).With<GameEventListener>([&](GameEventListener& listener) {
    listener.Event = GameEvent::Named(cue);
    // One tap can show several panels, whose sounds would pile up into one loud one.
    listener.Response.Add([clip, lastFrame = std::int64_t{-1}]() mutable {
      // Two calls in frame 120 play once: the first swaps -1 for 120 and plays, the second finds
      // 120 and stays silent. The memory belongs to one listener, so different cues can still
      // sound in the same frame.
      if (std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount())
        SoundManager::Instance().PlayGivenSound(clip);
    });
  });
}

}  // namespace

Builder MainCamera(float size) {
  return Build("Main Camera").With<Camera>({.size = size, .background = Palette::Blue});
}

Builder PopUpCanvas() {
  return Kit::ScreenCanvas("PopUpManager", CanvasOrders::PopUps)
      .With<PopUpManager>([](PopUpManager& manager) { manager.BlurUI_Template = BlurBackdrop; })
      .With<WaitTransactionController>();
}

Builder CueSounds() {
  return Build("CueSounds")
      .Children({
          CueSound(Cues::OnButtonPressed, "Sound/Interface/Click"),
          CueSound(Cues::OnWIndwonOpenUI, "Sound/Interface/Open"),
          CueSound(Cues::OnWIndwonCloseUI, "Sound/Interface/Close"),
          CueSound(Cues::OnWinEvent, "Sound/Jingle/Win"),
          CueSound(Cues::OnLostEvent, "Sound/Jingle/Lose"),
          CueSound(Cues::OnBuyItem, "Sound/Interface/Buy"),
          CueSound(Cues::OnLevelUp, "Sound/Jingle/LevelUp"),
          CueSound(Cues::OnAchievement_1, "Sound/Interface/Achievement"),
          CueSound(Cues::OnClaimRewardButtonCoins, "Sound/Interface/Claim"),
      });
}

// Its order is the highest in `CanvasOrders`, so it covers the other canvases, yet it blocks no
// raycasts and lets touches through while it fades.
Builder SceneFader() {
  return Kit::ScreenCanvas("SceneFader", CanvasOrders::Fader)
      .With<CanvasGroup>({.blocksRaycasts = false})
      .With<FadeUiManager>([](FadeUiManager& fader) { fader.duration = 0.35f; })
      .Child(Kit::Wash("Cover", Stretch(), Palette::Outline));
}

}  // namespace driftshot
