/*
 * Runs a table of blows through ChargeTeamAttacks and compares all three fields of the result.
 * PlayerGain is the amount to add, while Opponent is the new total, so kBefore enters into the
 * latter alone. The charges depend on who dealt the blow, what it struck, whether it was a team
 * attack, and the match count.
 */
#include "battle/BattleRules.hpp"

#include <gmock/gmock.h>

namespace driftshot {
namespace {

struct ChargeCase {
  const char* what;
  Blow blow;
  int matches;
  TeamAttackCharges expected;
};

TEST(BattleRules, TheSideThatTakesABlowChargesByItAndTheSideThatDealsItByAThird) {
  constexpr float kHit = 300.f, kThird = 100.f, kBefore = 50.f;
  // With these numbers a plain hit by the player gains the player 100 and takes the opponent from
  // 50 to 350.
  const ChargeCase cases[] = {
      {"the player hits the raft", {kHit, true, false, false}, 3, {true, kThird, kBefore + kHit}},
      {"the player hits the crew", {kHit, true, true, false}, 3, {true, kThird, kBefore + kHit}},
      {"the opponent hits the raft", {kHit, false, false, false}, 3, {true, kHit, kBefore + kThird}},
      {"the opponent hits the crew", {kHit, false, true, false}, 3, {true, kHit, kBefore + kThird}},
      {"the player's team attack", {kHit, true, true, true}, 3, {false, 0.f, kBefore + kHit}},
      {"the player hits in the tutorial", {kHit, true, false, false}, 0, {false, 0.f, kBefore + kHit}},
      {"the opponent hits in the tutorial", {kHit, false, false, false}, 0, {false, 0.f, kBefore}},
      {"the opponent hits the raft in the lessons", {kHit, false, false, false}, 1, {true, kHit, kBefore + kThird}},
      {"the opponent hits the crew in the lessons", {kHit, false, true, false}, 1, {false, 0.f, kBefore}},
  };
  for (const ChargeCase& test : cases) {
    const TeamAttackCharges charges = ChargeTeamAttacks(test.blow, test.matches, kBefore);
    EXPECT_EQ(charges.ChargesPlayer, test.expected.ChargesPlayer) << test.what;
    EXPECT_FLOAT_EQ(charges.PlayerGain, test.expected.PlayerGain) << test.what;
    EXPECT_FLOAT_EQ(charges.Opponent, test.expected.Opponent) << test.what;
  }
  // The opponent's total stops at the full bar: it starts one short, and a gain of 300 would carry
  // it 299 past.
  EXPECT_EQ(ChargeTeamAttacks({kHit, true, false, false}, 3, kFullTeamAttack - 1.f).Opponent, kFullTeamAttack);
}

}  // namespace
}  // namespace driftshot
