/*
 * Finds the thresholds of the player's level and of the next, and shows the score between them as
 * a label and a bar. The group is hidden on creation and stays so until `ShowAndAnimate`, which
 * runs by itself only in the main menu.
 */
#include "battle/screen/widgets/ProgressLevelUI.hpp"

#include <fmt/format.h>

#include "core/loading/LoadSceneManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {

void ProgressLevelUI::OnCreate() { group->Set(0.f, false, false); }

void ProgressLevelUI::OnStart() {
  if (LoadSceneManager::Instance().ReturnCurrentScene() == Scenes::MainMenu) ShowAndAnimate(false);
}

void ProgressLevelUI::ShowAndAnimate(bool animateText) {
  constexpr float kCountSeconds = 1.5f;
  group->Set(1.f, true, true);
  KillTweens(progressText);

  const GameServiceController& services = Locate::Services();
  const std::vector<PlayerLevel>& levels = services.GetAllPlayerLevels();
  const int level = std::max(services.GetStatistics()->Level, 1);
  // Levels count from 1 and the list from 0, so `levels[level]` is the next level. The last one
  // has no next, and gets a full bar without numbers.
  if (level >= std::ssize(levels)) {
    progressText->SetText("");
    return FillTo(1.f);
  }

  // With thresholds of 100 and 250, a score of 160 reads "60/150" and fills 0.4 of the bar.
  const int progress = Locate::Player().SCORE() - levels[level - 1].Required;
  const int span = levels[level].Required - levels[level - 1].Required;
  const auto showText = [this, span](int score) { progressText->SetText(fmt::format("{}/{}", score, span)); };
  showText(animateText ? 0 : progress);
  if (animateText) TweenNumber(progressText, 0, progress, kCountSeconds, showText);
  FillTo(static_cast<float>(progress) / span);
}

void ProgressLevelUI::FillTo(float share) {
  KillTweens(fillImage);
  TweenFill(fillImage, share, 0.5f).From(0.f).Delay(0.2f).Eased(Ease::OutBack);
}

}  // namespace driftshot
