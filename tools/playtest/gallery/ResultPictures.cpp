/*
 * Pictures of the way into a match, of its end, and of the windows that hand out rewards. After
 * turns a script into a function that first sets up an experienced player, and the other helpers
 * start from it before they open a window themselves. Haul supplies made-up rewards from the
 * booster list, so the reward windows can be shown with any number of items. The table at the end
 * gives each of these functions its name and help text.
 */
#include "battle/screen/LoadingVsMenu.hpp"
#include "battle/screen/widgets/MatchEndUserInfo.hpp"
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/rewards/RewardsManager.hpp"
#include "playtest/Registry.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"

namespace driftshot {
namespace {

using enum RewardsManager::RewardPopupStyles;

// Ends in a line break, so that any script can follow directly.
constexpr const char* kVeteran = "career 9 4\n money 1250 40\n no-guidance\n";

/// A picture that a script leads an experienced player to.
auto After(std::string script) {
  return [script](Playtester& tester) { tester.Run(kVeteran + script); };
}

// Makes a bundle of as many items as asked for, and goes round the booster list again when it is
// shorter than that. With three boosters and eight kinds the indices run 0, 1, 2, 0, 1, 2, 0, 1
// and the amounts 2 to 9. The list must not be empty, as its size is the divisor.
std::shared_ptr<BundleReward> Haul(int kinds) {
  const auto bundle = std::make_shared<BundleReward>();
  const auto boosters = Locate::Services().GetUserBoosterList();
  for (int i = 0; i < kinds; ++i) {
    const auto item = GameServiceController::api().ConvertCatalogItemToReward(boosters[i % boosters.size()]->ItemId);
    // A cast to a reference throws std::bad_cast when the catalogue yields another kind of reward,
    // so such a mismatch stops the picture instead of showing a wrong amount.
    dynamic_cast<ItemReward&>(*item).Amount = i + 2;
    bundle->InnerRewards.push_back(item);
  }
  return bundle;
}

// The number of kinds decides how crowded the window gets, and the seconds how far its animation
// has run. Haul is called inside the function, because it needs the services of a running game.
auto Showing(RewardsManager::RewardPopupStyles style, int kinds, float seconds) {
  return [=](Playtester& tester) {
    After("come-home")(tester);
    RewardsManager::Instance().ShowRewards(style, {Haul(kinds)}, {}, {});
    tester.Wait(seconds);
  };
}

void WelcomeBack(Playtester& tester) {
  After("come-home")(tester);
  const auto window =
      PopUpManager::Instance().Show<MessageRewardedItem>(GameManager::Instance().Templates->MessageReward_SpecialGift);
  window->SetLocaKeys("POPUP_WelcomeBack", "GENERAL_Next", "GENERAL_Claim");
  // The bundle is a temporary that this function holds only until the statement ends; what the
  // window keeps has to come from the list made of it.
  window->SetData(
      RewardsManager::ReturnItemDataPackList(*Haul(8)), [] {}, {}, false, "Welcome Back!", "Next", "Claim");
  tester.Wait(1.5f);
}

void LevelUp(Playtester& tester) {
  // An empty script stops short of come-home. The flag has to be set in between, so that the home
  // screen finds it when it opens.
  After("")(tester);
  Locate::Player().m_NewLevel = true;
  tester.Run("come-home\n wait 1.4");
}

void VersusLoading(Playtester& tester) {
  After("come-home")(tester);
  // The screen is spawned first, because the next line asks for the menu that belongs to it.
  VersusLoadingScreen().Spawn();
  LoadingVsMenu::Instance()->SetRandomAiInfos();
  tester.Wait(1.5f);
}

// Places one captain's strip by itself over the home screen, with made-up names, so no match has
// to be played for it.
void Strip(Playtester& tester) {
  After("come-home")(tester);
  CaptainStrip()
      .Spawn({.parent = PopUpManager::Instance().Object()})
      ->Get<MatchEndUserInfo>()
      ->Init("Barnacle Bo", "The Salty Dogs", "SpriteBase/PlayerLevel/level7", {});
  tester.Wait(1.f);
}

const GalleryPicture kPictures[] = {
    {"result-lobby-search", "the lobby, looking for an opponent", After("come-home\n tap PlayButton\n wait 0.6")},
    {"result-lobby", "the lobby with both captains", After("come-home\n tap PlayButton\n wait 3")},
    {"result-versus-loading", "the versus loading screen", VersusLoading},
    {"result-banner", "the banner of a win",
     After("battle player\n wait-turn\n drown opponent\n fire\n wait-for EpicWinUI/Ribbon\n wait 1")},
    {"result-won", "the end of a match that was won", After("battle player\n end-match won\n wait 0.9")},
    {"result-lost", "the end of a lost match, in German, with its coins in flight",
     After("language-unless-chosen de\n battle player\n end-match lost\n wait 3.2")},
    {"result-strip", "a captain's strip", Strip},
    {"reward-roulette", "a loot box that has stopped on its prize",
     After("battle player\n end-match won\n tap GetFreeBtn\n wait 4.6")},
    {"reward-single", "one reward", Showing(Normal, 1, 1.2f)},
    {"reward-list", "several rewards", Showing(Normal, 4, 1.2f)},
    {"reward-long-list", "more rewards than fit at their full size", Showing(Normal, 17, 2.4f)},
    {"reward-full-chest", "a chest with more than fits at its full size", Showing(Chest, 9, 2.8f)},
    {"reward-chest", "an opened chest", Showing(Chest, 3, 2.4f)},
    {"reward-welcome-back", "the gift for a player who has come back", WelcomeBack},
    {"reward-small", "the gift after the first match",
     [](Playtester& tester) { tester.Run("career 1\n come-home\n wait 1"); }},
    {"reward-level-up", "a new level", LevelUp},
};

}  // namespace
}  // namespace driftshot
