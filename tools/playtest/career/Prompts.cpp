/*
 * Carries a playtest through whatever the game puts in front of the player. FollowPrompts is the
 * loop: at each glance it lets AnswerPrompt take one step, and it looks at its goal or tries
 * something else only once the screen has been quiet. AnswerPrompt ranks the guiding hands above
 * the front window, and the window's own buttons above a shot or a tap on the water.
 */
#include "playtest/career/Prompts.hpp"

#include <fmt/core.h>

#include "core/menus/PopUpManager.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/battle/Gunnery.hpp"

namespace driftshot {
namespace {

constexpr float kGlance = 0.5f;
/// Guided steps and windows follow each other after short pauses.
constexpr int kQuietGlances = 3;
// In seconds as the playtester counts them, for one call of FollowPrompts.
constexpr double kLongestWay = 400.0;

constexpr const char* kOpenWater = "50%,62%";
constexpr const char* kHands[] = {"AimPowerAnim", "AimAngleAnim", "TeachingPanelRaftPeace", "TeachingPanelBooster"};
/// The most welcome first.
constexpr std::string_view kAnswers[] = {"ClaimButton", "NextButton", "ContinueButton", "PositiveButton"};

// The last window in the list is taken as the front one. The result is null when there is no
// manager or nothing is open.
Ref<PopUp> FrontWindow() {
  const Ref<PopUpManager> windows = PopUpManager::Existing();
  return windows && windows->AnyOpen() ? windows->poolList.back() : nullptr;
}

// The outer loop runs over the answers, so their order decides and not that of the buttons: with
// ContinueButton and PositiveButton both free, ContinueButton is tapped. Buttons of other windows
// and covered ones are passed over.
bool TapAnswer(Playtester& tester, const PopUp& window) {
  for (const std::string_view answer : kAnswers) {
    for (const Ref<SceneObject>& button : FindShown(answer)) {
      if (!button->IsWithin(window.Object()) || !ObstacleTo(*button).empty()) continue;
      tester.TapAt(PixelOf(*button));
      return true;
    }
  }
  return false;
}

bool ClaimMission(Playtester& tester) {
  return tester.TapIfOffered("ClaimRewardBtn") || tester.TapIfOffered("AllMissionsProgressCollectBtn");
}

void CollectMissions(Playtester& tester, Ref<PopUp> window) {
  for (const char* tab : {"DailyToggle", "WeeklyToggle", "MonthlyToggle"}) {
    tester.TapIfOffered(tab);
    // Each claim is followed by a pause and a new look at the front window, so that nothing is
    // tapped behind a box that has just opened. Escape is reached only when all three tabs have
    // nothing left to claim.
    do tester.Wait(kGlance);
    while (FrontWindow() == window && ClaimMission(tester));
    // A box has opened over the list, which is gone through again after it.
    if (FrontWindow() != window) return;
  }
  tester.PressKey(Key::Escape);
}

}  // namespace

bool IsOffered(std::string_view name) {
  return std::ranges::any_of(FindShown(name), [](Ref<SceneObject> found) { return ObstacleTo(*found).empty(); });
}

bool FireIfAble(Playtester& tester) {
  if (!IsPlayersMove()) return false;
  HoldAimAt(tester, BestTarget());
  tester.Release();
  return true;
}

// An open window counts as a prompt even if none of its known buttons could be tapped, so
// FollowPrompts does not take the screen for quiet.
bool AnswerPrompt(Playtester& tester) {
  for (const char* hand : kHands) {
    if (!IsShown(hand)) continue;
    tester.Run(fmt::format("copy-hand {}", hand));
    return true;
  }
  const Ref<PopUp> window = FrontWindow();
  if (!window) return false;

  if (window->Object().Name().starts_with("MissionsHomeMessage")) {
    CollectMissions(tester, window);
  } else if (!TapAnswer(tester, *window)) {
    // A guide who offers nothing to tap may be waiting for a shot.
    if (IsOffered("OverlayButton") || !FireIfAble(tester)) tester.TapAt(tester.Locate(kOpenWater));
  }
  return true;
}

void FollowPrompts(Playtester& tester, std::string_view goal, const std::function<bool()>& isThere,
                   const std::function<void()>& otherwise) {
  const double deadline = tester.SecondsPlayed() + kLongestWay;
  for (int quiet = 0; tester.SecondsPlayed() < deadline; tester.Wait(kGlance)) {
    // With glances half a second apart, the goal is first checked about one second after the first
    // quiet glance. A prompt sets the count back to 0; `otherwise` does not, so it is tried again
    // at every glance until something prompts.
    quiet = AnswerPrompt(tester) ? 0 : quiet + 1;
    if (quiet < kQuietGlances) continue;
    if (isThere()) return;
    if (otherwise) otherwise();
  }
  if (const Ref<PopUp> window = FrontWindow()) PrintTree(window->Object());
  throw PlaytestFailure(fmt::format("a dead end on the way to {} ({})", goal, DescribeBattle()));
}

}  // namespace driftshot
