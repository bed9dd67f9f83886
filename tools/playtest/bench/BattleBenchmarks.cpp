/*
 * Measures what battles cost in processor time: the dearest frame of single exchanges with several
 * weapons, and the speed of a whole match. Each benchmark object registers itself when it is
 * constructed. A case then prepares a save by script, enters a battle and reports its figures
 * under the running case's name.
 */
#include "battle/BattleManager.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "playtest/battle/Preparation.hpp"
#include "playtest/battle/Sparring.hpp"
#include "playtest/bench/Benchmark.hpp"

namespace driftshot {
namespace {

/// The dearest frame from now until that many turns are finished.
double WorstFrameUntilRound(Playtester& tester, int round) {
  double worst = 0.0;
  double before = ProcessorMilliseconds();
  const auto timeFrame = [&] {
    const double now = ProcessorMilliseconds();
    // Each call takes the time since the one before: readings of 100, 104 and 111 give a worst of
    // 7.
    worst = std::max(worst, now - std::exchange(before, now));
    return BattleManager::Instance().State().GameRound >= round || IsMatchOver();
  };
  tester.WaitUntil("the turn to end", timeFrame, 60.f);
  return worst;
}

/// Reports the worst frame of the player's first shot, and of the opponent's answer, between two of the largest rafts.
void MeasureExchange(const std::string& name, std::string_view equipment, std::string_view choice = {}) {
  Playtester tester;
  tester.Run("career 4 9\n raft 1 2 0");
  // Equipment is set before the battle starts, while the choice taps a button that exists only
  // during it.
  tester.Run(equipment);
  tester.Run("battle player 0 2 1\n wait-turn");
  tester.Run(choice);
  tester.Run("aim");
  // The release is only queued here, so the frame that handles it falls within the measurement
  // below.
  Service<InputQueue>().Push({.kind = InputEvent::Kind::PointerRelease, .position = Input::PointerPosition()});
  Report(name + "_worst_frame_ms", WorstFrameUntilRound(tester, 1));
  Report(name + "_answer_worst_frame_ms", WorstFrameUntilRound(tester, 2));
}

const Benchmark kFrames("battle_frames", [] {
  MeasureExchange("ball", "weapon TENNIS_0");
  MeasureExchange("machine_gun", "weapon TENNIS_4");
  MeasureExchange("rocket", "booster ROCKET", "tap _Booster_2");
  MeasureExchange("dynamite", "booster DYNAMITE", "tap _Booster_2");
});

const Benchmark kMatch("battle_match", [] {
  Playtester tester;
  tester.Run("career 12 8\n raft 1 2 0\n battle");
  const double began = ProcessorMilliseconds();
  const float beganInGame = Time::UnscaledNow();
  Sparring(tester, Sparring::Style::Sharp, 1).PlayMatch();
  // Game seconds become milliseconds to match the divisor: 120 seconds played in 4000 ms of
  // processor time report 30.
  Report("times_real_time", (Time::UnscaledNow() - beganInGame) * 1e3 / (ProcessorMilliseconds() - began));
});

}  // namespace
}  // namespace driftshot
