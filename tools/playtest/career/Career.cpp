// One player's whole way through the game, from an empty save and by pointer alone.
#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "playtest/battle/Sparring.hpp"
#include "playtest/career/Prompts.hpp"
#include "playtest/career/Shopping.hpp"

namespace driftshot {
namespace {

/// The tutorial's match, and the one with the lessons.
constexpr int kGuidedMatches = 2;
constexpr int kMatchesPerDay = 8;
constexpr int kMatchesPerStretch = 10;
/// A whole day, after which the daily missions are drawn anew.
constexpr std::chrono::hours kNight{24};
/// Long enough for the last screen to count up.
constexpr float kCountingUp = 4.f;

// Plays matches one after another and keeps the score. m_Wins holds one entry per finished match,
// and its size is the match count by which lessons, days and shopping are timed. The milestones
// are found by comparing the player's data with the values noted after the match before.
class CareerPlayer {
 public:
  // The inverted seed starts this generator elsewhere than the seed in the options, yet the same
  // options still repeat the same draws.
  explicit CareerPlayer(const PlaytestOptions& options) : m_Tester(options), m_Random(~options.seed) {}

  // Takes one match from the home screen to the home screen. Until m_Wins grows, Played() counts
  // the matches before this one; afterwards it includes this one, and the lines below rely on
  // that.
  void PlayNextMatch() {
    if (Played() > 0) m_Tester.Tap("PlayButton");
    const bool won = Played() < kGuidedMatches ? FollowLessons() : Fight();
    // Read while the battle is still there, before the way home leaves it.
    const int rounds = BattleManager::Instance().State().GameRound;
    m_Wins.push_back(won);
    if (Career::FinishedMatches() != Played()) throw PlaytestFailure("the match was not counted once");

    OpenBox();
    ReturnHome(m_Tester);
    // The tap only opens the missions; ReturnHome then claims what is due, as it answers the
    // windows on its way.
    if (m_Tester.TapIfOffered("MissionsButtonWithInfo")) ReturnHome(m_Tester);
    if (Played() % kMatchesPerDay == 0) ComeBackTomorrow();
    // Shopping begins after the second match, when Played() is no longer below 2. It runs before
    // Report is entered, so the printed coins are what is left after it.
    Report(won, rounds, Played() < kGuidedMatches ? std::vector<std::string>() : GoShopping(m_Tester));
  }

  int Played() const { return static_cast<int>(m_Wins.size()); }

  void PrintSummary() const {
    fmt::print("reached after match: {}\nwins:", fmt::join(m_Milestones, " "));
    // The last stretch may be short: 23 matches print as 1-10, 11-20 and 21-23.
    for (int first = 0; first < Played(); first += kMatchesPerStretch) {
      const int last = std::min(first + kMatchesPerStretch, Played());
      fmt::print(" {}-{}={}", first + 1, last, std::count(m_Wins.begin() + first, m_Wins.begin() + last, true));
    }
    fmt::print("\nmatches={} wins={} minutes={:.0f}\n", Played(), std::ranges::count(m_Wins, true),
               m_Tester.SecondsPlayed() / 60.0);
  }

  void ShowScreen(const std::filesystem::path& file) { m_Tester.Screenshot(file); }

 private:
  bool FollowLessons() {
    // Shots are taken when nothing has prompted for a while; while a lesson is showing, its own
    // prompt decides what is done.
    FollowPrompts(
        m_Tester, "the end of the lessons", [] { return IsShown("GoToMainMenuButton"); },
        [&] { FireIfAble(m_Tester); });
    return IsShown("WinUI");
  }

  bool Fight() {
    m_Tester.Run("wait-scene PlayerVSAI");
    WaitForTurn(m_Tester);
    return Sparring(m_Tester, Sparring::Style::Human, m_Random.Next()).PlayMatch();
  }

  void OpenBox() {
    FollowPrompts(m_Tester, "the match's last screen", [] { return IsOffered("GoToMainMenuButton"); });
    // The button is reachable before the screen has finished counting, so the free prize is looked
    // for only after this pause.
    m_Tester.Wait(kCountingUp);
    m_Tester.TapIfOffered("GetFreeBtn");
  }

  void ComeBackTomorrow() {
    m_Tester.Run("restart-losing-nothing");
    // The date moves before the restart, so that the game starts up on the new day and brings up
    // its daily reward window.
    m_Tester.MoveDate(kNight);
    m_Tester.Restart();
    m_Tester.WaitFor("DailyRewardWindow");
    ReturnHome(m_Tester);
    m_Tester.Run("tap OpenMenuButton\n tap RankingToggle\n wait 1");
    m_Tester.TapIfOffered("LeaderboardPanel/ClaimButton");
    ReturnHome(m_Tester);
  }

  void Report(bool won, int rounds, const std::vector<std::string>& purchases) {
    const PlayerDataSO& player = Locate::Player();
    const int world = WorldMapManager::Instance().CurrentStage();
    Note("level", player.PlayerLvl(), m_Level);
    Note("world", world, m_World);
    // exchange stores the new material and hands back the old one, so the branch runs once per
    // change.
    if (std::exchange(m_Material, player.UserVars.CurrentRaftType) != player.UserVars.CurrentRaftType) {
      m_Milestones.push_back(fmt::format("{}={}", m_Material == 1 ? "wood" : "metal", Played()));
    }
    fmt::print("match={} {} rounds={} level={} world={} coins={} diamonds={} {}\n", Played(), won ? "won" : "lost",
               rounds, m_Level, m_World, player.SC(), player.HC(), fmt::join(purchases, " "));
    // Sends the line out at once, so that a long run can be followed when its output goes to a
    // file or a pipe.
    std::fflush(stdout);
  }

  // A jump leaves one entry for the value reached: from level 1 to 3 in match 5 gives level3=5,
  // and nothing for level 2.
  void Note(std::string_view what, int now, int& before) {
    if (std::exchange(before, now) != now) m_Milestones.push_back(fmt::format("{}{}={}", what, now, Played()));
  }

  Playtester m_Tester;
  RandomGenerator m_Random;
  std::vector<bool> m_Wins;
  std::vector<std::string> m_Milestones;
  // These are the values a new player is taken to start with, so they are not reported as
  // milestones themselves.
  int m_Level = 1;
  int m_World = 1;
  int m_Material = 0;
};

int PlayCareer(const PlaytestOptions& options, const Arguments& arguments) {
  // Stands outside the try block, so that the handler can still print the results and picture the
  // screen on which the run got stuck. The bare throw then passes the same failure on.
  CareerPlayer player(options);
  try {
    while (player.Played() < arguments.Integer(0)) player.PlayNextMatch();
  } catch (const PlaytestFailure&) {
    player.PrintSummary();
    if (arguments.Count() > 1) player.ShowScreen(arguments.Text(1));
    throw;
  }
  player.PrintSummary();
  return EXIT_SUCCESS;
}

const Subcommand kCareer("career N [PICTURE]",
                         "plays and shops through N matches from an empty save; pictures a dead end", PlayCareer);

}  // namespace
}  // namespace driftshot
