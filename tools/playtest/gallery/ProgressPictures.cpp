/*
 * Pictures of missions, the reward calendar, the league, the settings and the profile. Most of
 * them are a short script handed to AtHome, which prepares a seasoned player, goes home, runs the
 * script and waits. The Show functions serve windows that need more: they build them from scene
 * templates, hang them below the pop-up manager and fill them through their controllers. The table
 * at the end joins names and help texts to these functions.
 */
#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "home/profile/PlayerCountryScroller.hpp"
#include "playtest/Registry.hpp"
#include "scenes/kit/Panels.hpp"
#include "scenes/templates/profile/ProfileTemplates.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "windows/daily/DailyRewardScroller.hpp"
#include "windows/league/MessageLeaderboard.hpp"

namespace driftshot {
namespace {

/// Takes a seasoned player home, and goes on from there.
std::function<void(Playtester&)> AtHome(std::string script) {
  // The script is captured by value, since the function runs long after the table that made it has
  // been filled.
  return [script](Playtester& tester) {
    // Wins are scored at the early career before the later one is set, and once more after the
    // achievements below, so both stages of the career leave wins behind.
    tester.Run(
        "career 2 6\n score-wins 1\n career 12 6\n no-guidance\n money 1250 40\n raft 1 2 3\n booster ROCKET 0\n "
        "booster GRENADE 1");
    // The script goes between come-home and the last wait. It may be empty or end in a line break,
    // as kOpenRanking does; both leave blank lines, which the script runner has to accept.
    tester.Run("achieve Daily 2\n achieve Weekly 4\n score-wins 1\n come-home\n" + script + "\n wait 1.2");
  };
}

// Each of these ends in a line break, so that a further command can be appended. They must stay
// above kPictures: objects in one file are initialised from top to bottom, and the table reads
// these strings while it is being filled.
const std::string kOpenSettings = "tap OpenMenuButton\n tap SettingsToggle\n";
const std::string kOpenRanking = "tap OpenMenuButton\n tap RankingToggle\n";
const std::string kOpenProfile = "tap OpenProfileEditButton\n";

// Four claimed days leave the fifth as the next one. Nothing is tapped to open the calendar; the
// script waits until its window is there.
void ShowCalendar(Playtester& tester) {
  tester.Run("career 12 6\n no-guidance\n claim-days 4\n wait-for DailyRewardWindow\n wait 1");
}

Ref<SceneObject> SpawnOverHome(const Builder& window) {
  return window.Spawn({.parent = PopUpManager::Instance().Object()});
}

void ShowLeagueWindow(Playtester& tester) {
  // AtHome returns a function, which is called at once. Its own wait is over before the league
  // window is spawned.
  AtHome("")(tester);
  SpawnOverHome(LeagueWindow())->Get<MessageLeaderboard>()->SetData([] {});
  tester.Wait(1.2f);
}

void ShowLists(Playtester& tester) {
  tester.Run("career 12 6\n no-guidance\n come-home");
  // The rewards are unlocked and updated before the scrollers below are initialised, so that the
  // list is set up from the current state.
  Locate::Services().UnlockDailyReward(false);
  Locate::Services().UpdateDailyRewards();
  const Builder days = DailyRewardList(Stretch(60, 60, 60, 200));
  const Builder countries = CountryList(BottomBand(120, 60).Shifted(0, 70));
  SpawnOverHome(Kit::Panel("Lists", Centre().Size(1200, 1040), Kit::Surface::Window).Children({days, countries}));
  // Only after the panel has been spawned are the scrollers filled, through the builders kept for
  // this purpose. Without those names there would be no direct way back to the two controllers.
  days.Get<DailyRewardScrollerController>()->InitialiseScroller({});
  countries.Get<PlayerCountryScrollerController>()->InitialiseScroller({});
  // The quotes keep the name together, because it contains a blank.
  tester.Run("tap \"Cell 3\"\n wait 0.5");
}

// Filling this table runs no script. Each AtHome call only stores its text, and the game is driven
// when the picture's function is called. Commands such as move-date run after come-home, so the
// date moves while the player is already at home.
const GalleryPicture kPictures[] = {
    {"progress-missions", "missions that are claimed, achieved and under way",
     AtHome("tap MissionsButtonWithInfo\n tap Item0/ClaimRewardBtn\n wait 2")},
    {"progress-missions-done", "a finished week, in German",
     AtHome("language-unless-chosen de\n tap MissionsButtonWithInfo\n tap WeeklyToggle")},
    {"progress-daily", "the reward calendar on its fifth day", ShowCalendar},
    {"progress-ranking", "the league", AtHome(kOpenRanking)},
    {"progress-ranking-prize", "the league's loot box", AtHome("move-date 1 days\n" + kOpenRanking)},
    {"progress-league-window", "the league as a window", ShowLeagueWindow},
    {"progress-lists", "the calendar and the countries as lists", ShowLists},
    {"settings", "the settings", AtHome(kOpenSettings)},
    {"settings-privacy", "the privacy page", AtHome(kOpenSettings + "tap PrivacyPolicyButton")},
    {"settings-terms", "the terms, in German",
     AtHome("language-unless-chosen de\n" + kOpenSettings + "tap TermsAndConditionsButton")},
    {"settings-exit", "the question before the game ends", AtHome(kOpenSettings + "tap GiveUpPopupBtn")},
    {"profile", "the player's profile", AtHome(kOpenProfile)},
    {"profile-levels", "the level ladder", AtHome(kOpenProfile + "tap LevelStepButton")},
    {"profile-edit", "choosing a name and a flag", AtHome(kOpenProfile + "tap EditButton")},
    {"profile-avatar", "choosing an avatar", AtHome(kOpenProfile + "tap EditButton\n tap AvatarButton")},
};

}  // namespace

}  // namespace driftshot
