/*
 * Moves a player's progress forward without playing, and checks the options and the player's card.
 * The progress commands change missions, rewards or scores through the shared services and then
 * ask these to update. The expect commands compare what is heard or drawn with the arguments, and
 * throw PlaytestFailure at the first difference.
 */
#include <cmath>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/sound/HapticManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/league/LeaderboardManager.hpp"
#include "data/missions/MissionsManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

void AchieveMissions(Playtester&, const Arguments& arguments) {
  const auto scope = ParseEnum<TimeScope>(arguments.Text(0));
  if (!scope) throw PlaytestFailure("There is no such period");
  const MissionList missions = MissionsManager::Instance().ReturnMissions(*scope);
  // Sets progress equal to the mission's own target, so "achieve Daily 2" completes the missions
  // at 0 and 1 whatever their amounts.
  for (int i = 0; i < arguments.Integer(1); ++i) missions.at(i)->Achieved = static_cast<float>(missions.at(i)->Amount);
  Locate::Services().UpdateMissions();
}

/// Claims a reward on each of that many days in the past.
void ClaimDays(Playtester& tester, const Arguments& arguments) {
  for (int day = 0; day < arguments.Integer(0); ++day) {
    // Claiming comes before the move, so each claim has a date of its own. With a COUNT of 3 there
    // are three claims and three moves, and the date ends a day away from the last claim.
    Locate::Services().UnlockDailyReward(false);
    tester.MoveDate(std::chrono::days(1));
  }
  Locate::Services().UpdateDailyRewards();
}

void ScoreWins(Playtester&, const Arguments& arguments) {
  for (int match = 0; match < arguments.Integer(0); ++match) {
    // Read anew for each match, since listeners are given the gain and not the total: from 1200 to
    // 1230 they get 30.
    const int before = Locate::Player().SCORE();
    Locate::Services().MatchFinished({.Won = true});
    Locate::Services().UpdateUserProfile();
    LeaderboardManager::OnScoreAdded().Invoke(Locate::Player().SCORE() - before);
  }
  // Clears the mark of a new level that the counted wins may have left.
  Locate::Player().m_NewLevel = false;
}

int PercentHeard(MixerGroup group) {
  // Turns decibels back into a share of full volume. With a multiplier of 20, -6 decibels give 10
  // to the power of -0.3, about 0.501, which is rounded to 50.
  return RoundToInt(100.f *
                    std::pow(10.f, Service<AudioMixer>().Decibels(group) / SoundManager::Instance()._multiplier));
}

void ExpectOptions(Playtester&, const Arguments& arguments) {
  const std::string options = fmt::format("{} {} {}", PercentHeard(MixerGroup::Music), PercentHeard(MixerGroup::Sfx),
                                          HapticManager::IsWanted() ? "on" : "off");
  // The three values are compared as one line, such as "50 100 on", so the numbers must be written
  // whole and without a percent sign.
  if (options != fmt::format("{} {} {}", arguments.Text(0), arguments.Text(1), arguments.Text(2)))
    throw PlaytestFailure("The options are " + options);
}

void ExpectCard(Playtester& tester, const Arguments& arguments) {
  const std::string& flag = arguments.Text(1);
  const PlayerDataSO& player = Locate::Player();
  const auto card = tester.WaitFor(arguments.Text(0))->GetInChildren<PlayerPersonalInfo>();
  // Two things must hold: the player has left the default avatar, and the card draws the player's
  // present one.
  const bool newAvatar =
      player.UserVars.PlayerUserAvatar != kDefaultAvatar && card->UserIcon->GetSprite() == player.PLAYERAVATAR();
  if (!newAvatar) throw PlaytestFailure("The card does not show a chosen avatar");
  if (card->Flag->GetSprite().Name() != flag) throw PlaytestFailure("The card shows another flag");
  // Rich text must be off, or markup typed into a name would be styled and not shown as typed.
  if (card->Username->Text() != arguments.Text(2) || card->Username->Style().richText)
    throw PlaytestFailure("The card does not show that name as it was typed");
  if (card->Username->Layout().Overflows()) throw PlaytestFailure("The name does not fit on the card");
}

const ScriptCommand kCommands[] = {
    {"achieve PERIOD COUNT", "completes the first Daily, Weekly or Monthly missions; after career", AchieveMissions},
    {"claim-days COUNT", "claims the daily reward and moves on a day, that often; after career", ClaimDays},
    {"score-wins COUNT", "counts won matches, without playing them; after career", ScoreWins},
    {"expect-options MUSIC SOUND on|off", "checks the volumes that are heard, in percent, and the vibration",
     ExpectOptions},
    {"expect-card NAME FLAG TEXT",
     "checks that the first card there has a chosen avatar, that flag and that name, which fits", ExpectCard},
};

}  // namespace

}  // namespace driftshot
