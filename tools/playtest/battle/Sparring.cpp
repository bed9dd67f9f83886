/*
 * Plays a whole match by looking at the screen at short intervals and answering what it finds
 * there: an open window first, then the player's turn. Between actions, time passes in small
 * slices, and each slice also records the hazards in sight and checks that the match still moves
 * on. The style decides how much is left to chance: odds asked through `Chance` fail for all but
 * the playful one. A stalled or endless match ends in an exception, not in a result.
 */
#include "playtest/battle/Sparring.hpp"

#include <fmt/core.h>

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/widgets/TeamAttackAbility.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/menus/PopUp.hpp"
#include "core/menus/PopUpManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/weapons/LazerController.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "data/design/TemplateList.hpp"
#include "data/missions/MissionsManager.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/battle/Gunnery.hpp"

namespace driftshot {
namespace {

constexpr float kStallSeconds = 60.f;
constexpr int kMostRounds = 300;
/// How often it looks at the screen.
constexpr float kGlance = 0.2f;
/// A little more than the turn's clock.
constexpr float kDawdle = 17.f;
/// The standard deviation of a human's power. It makes the shot long or short by about a cell and a half.
constexpr float kHumanError = 0.02f;
constexpr float kHumanBoosterOdds = 0.15f;
/// The buttons are numbered against the slots.
constexpr const char* kFirstBooster = "_Booster_2";

bool IsOut(const Template& creature) {
  if (!creature) return false;
  const World& world = Service<World>();
  for (int i = 0; i < world.RootCount(); ++i) {
    // Only root objects are compared, by the name that a spawned copy carries: a template called
    // Gull is out when a root is called Gull(Clone).
    if (world.Root(i).Name() == creature.Name() + "(Clone)") return true;
  }
  return false;
}

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

bool IsShielded(const BattleManager& battle, int side) {
  return std::ranges::any_of(battle.GetCrewMembers(side),
                             [](Ref<CrewMember> member) { return !!member->m_CurrentShield; });
}

// Pairs a printed name with a test on the current state. The tests capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
struct Hazard {
  const char* name;
  bool (*isThere)(const BattleManager&);
};

using Battle = const BattleManager&;
constexpr Hazard kHazards[] = {
    {"shark", [](Battle battle) { return battle.State().m_SharkDamageState; }},
    {"lure",
     [](Battle battle) {
       // The shark is present and has not turned to doing damage, while projectiles are still
       // counted.
       return battle.State().m_Shark && !battle.State().m_SharkDamageState && battle.State().m_MaxProjectiles > 0;
     }},
    {"sad-shark", [](Battle) { return IsOut(Templates().SharkSadPrefab); }},
    {"shark-throw", [](Battle) { return IsOut(Templates().SharkMissShotPrefab); }},
    {"seagull", [](Battle) { return IsOut(Templates().SeagullPrefab); }},
    {"barrel", [](Battle battle) { return battle.State().m_BarrelLeft || battle.State().m_BarrelRight; }},
    {"barrel-drop",
     [](Battle) {
       // Reads the match's running tally, so unlike most tests here it does not depend on catching
       // the moment itself.
       const MatchFinishRequest& tally = MissionsManager::Instance().ReturnMatchData();
       return tally.BarrelsUseAgainstEnemy + tally.BarrelsUseAgainstPlayer > 0;
     }},
    {"mystery-box", [](Battle battle) { return battle.State().m_IsMysteryBox; }},
    {"mystery-offer",
     [](Battle battle) {
       return battle.State().m_IsMysteryBox && !battle.State().GameEnded && PopUpManager::Instance().AnyOpen();
     }},
    {"shield", [](Battle battle) { return IsShielded(battle, kPlayerSide) || IsShielded(battle, kOpponentSide); }},
    {"laser",
     [](Battle battle) {
       return battle.State().m_CurrentProjectile &&
              battle.State().m_CurrentProjectile->GetInChildren<LazerController>();
     }},
    {"team-attack", [](Battle battle) { return battle.State().TeamAttackState[kPlayerSide]; }},
    {"enemy-team-attack", [](Battle battle) { return battle.State().TeamAttackState[kOpponentSide]; }},
};

bool IsBlocked() {
  const Ref<CrewMember> shooter = BattleManager::Instance().ActiveMember();
  // Reads the trajectory of the aim being held, so it has to be asked before the finger is
  // released.
  return shooter && shooter->_WeaponTrajectory->HitOwnState();
}

}  // namespace

std::vector<std::string> Sparring::Hazards() {
  std::vector<std::string> names;
  for (const Hazard& hazard : kHazards) names.emplace_back(hazard.name);
  return names;
}

bool Sparring::PlayMatch() {
  while (!IsMatchOver()) {
    // Windows come before the turn, since one may lie over the controls that a turn needs.
    if (PopUpManager::Instance().AnyOpen()) {
      AnswerWindow();
    } else if (IsPlayersMove()) {
      TakeTurn();
    }
    Wait(kGlance);
  }
  return BattleManager::Instance().State().m_WinTeam == BattleManager::WinTeam::Left_0;
}

void Sparring::Wait(float seconds) {
  // A wait of 0.5 seconds passes as 0.2, 0.2 and 0.1, with a look at the match after each. Long
  // waits therefore neither miss short-lived hazards nor put off the stall check.
  for (float left = seconds; left > 0.f; left -= kGlance) {
    m_Tester.Wait(std::min(left, kGlance));
    Observe();
    CheckProgress();
  }
}

void Sparring::Observe() {
  for (const Hazard& hazard : kHazards) {
    if (!m_Seen.contains(hazard.name) && hazard.isThere(BattleManager::Instance())) m_Seen.insert(hazard.name);
  }
}

void Sparring::CheckProgress() {
  const BattleManager& battle = BattleManager::Instance();
  const std::pair now(battle.State().GameRound, battle.State().TeamRound);
  // The clock restarts whenever the round or the side changes. The pair starts as -1 and -1, which
  // no running match should equal, so the first call starts it too.
  if (std::exchange(m_RoundAndSide, now) != now) m_TurnBegan = Time::UnscaledNow();
  if (Time::UnscaledNow() - m_TurnBegan > kStallSeconds) throw PlaytestFailure("stalled: " + DescribeBattle());
  // Catches a match whose turns keep changing, which the stall clock would never notice.
  if (battle.State().GameRound > kMostRounds) throw PlaytestFailure("the match does not end: " + DescribeBattle());
}

void Sparring::AnswerWindow() {
  Wait(1.f);
  const PopUpManager& windows = PopUpManager::Instance();
  // The window may have closed during the wait, so it is looked up again. The last one in the list
  // is the one answered.
  if (!windows.AnyOpen() || !windows.poolList.back()) return;
  std::vector<Ref<Button>> buttons = windows.poolList.back()->Object().GetAllInChildren<Button>();
  // Buttons with something in front of them are dropped, as a tap would not reach them. If none
  // remain, nothing is tapped and the main loop tries again until the stall clock runs out.
  std::erase_if(buttons, [](Ref<Button> button) { return !ObstacleTo(button->Object()).empty(); });
  if (!buttons.empty()) m_Tester.TapAt(PixelOf(buttons[m_Random.Range(0, static_cast<int>(buttons.size()))]->Object()));
}

void Sparring::TakeTurn() {
  if (m_Style == Style::Human) return TakeEarnestTurn();
  // A sharp player fails this and the next odds without drawing a number, and goes straight to the
  // shot.
  if (Chance(0.03f)) return Wait(kDawdle);
  if (Chance(0.5f)) Fidget();
  if (Chance(0.7f)) TapIfOffered(TeamAttackAbility::Instance().TeamAttackButton->Object().Name());
  if (Chance(0.35f))
    TapIfOffered(fmt::format("_Booster_{}", m_Random.Range(0, InGameControlsComponent::kBoosterCount)));
  Observe();
  // The taps above may have ended the move or opened a window, so the turn is checked again.
  if (IsPlayersMove()) Shoot();
}

void Sparring::TakeEarnestTurn() {
  const bool isTeamAttack = TapIfOffered(TeamAttackAbility::Instance().TeamAttackButton->Object().Name());
  // The booster is considered only when no team attack was tapped.
  if (!isTeamAttack && m_Random.Value() < kHumanBoosterOdds) TapIfOffered(kFirstBooster);
  if (IsPlayersMove()) Shoot();
}

float Sparring::AimError() {
  if (m_Style != Style::Human) return Chance(0.45f) ? m_Random.Range(-0.16f, 0.22f) : 0.f;
  // Three even draws add up to nearly a bell curve.
  float error = 0.f;
  // One draw has a variance of 0.02² / 3, so three add up to 0.02², which is a standard deviation
  // of exactly 0.02. The sum stays within 0.06 either way.
  for (int draw = 0; draw < 3; ++draw) error += m_Random.Range(-kHumanError, kHumanError);
  return error;
}

void Sparring::Fidget() {
  const std::vector<Ref<CrewMember>> crew = BattleManager::Instance().GetCrewMembers(kPlayerSide);
  // The draw gives 0 to 7, so the default case is the 7 and each habit has one chance in eight.
  switch (m_Random.Range(0, 8)) {
    case 0: TapIfOffered("_Button_ChangeCharacter"); break;
    case 1: m_Tester.TapAt(PixelOf(crew[m_Random.Range(0, static_cast<int>(crew.size()))]->Object())); break;
    case 2: TapIfOffered("_Axepick_Btn"); break;
    case 3: TapIfOffered("_ZoomButton"); break;
    case 4: TapIfOffered("_Button_Weapon"); break;
    case 5:
      if (!TapIfOffered("_EmojiButton")) break;
      Wait(0.4f);
      TapIfOffered("EmojiButton_0");
      break;
    case 6:
      if (!TapIfOffered("_SettingsButton")) break;
      Wait(0.4f);
      m_Tester.PressKey(Key::Escape);
      break;
    default: Swap();
  }
  Wait(0.6f);
}

void Sparring::Swap() {
  if (!TapIfOffered("_Swap_Position")) return;
  Wait(kGlance);
  const auto& markers = BattleManager::Instance().State()._TeamBuild->GetSwapPositionObjects();
  if (!markers.empty()) m_Tester.TapAt(PixelOf(*markers[m_Random.Range(0, static_cast<int>(markers.size()))]));
  // If the swap is still pending, because no marker was there or the tap did not complete it, this
  // goes back to the weapon before the shot.
  if (BattleControls().ActionButtonIndex() == InGameControlsComponent::kSwapAction) TapIfOffered("_Button_Weapon");
}

Vec2 Sparring::PickTarget() {
  const BattleManager& battle = BattleManager::Instance();
  // With both a box and a barrel out, a playful player aims at the box in 60% of turns, at the
  // barrel in 24% and at the crew in 16%. The other styles go for the crew.
  if (battle.State().m_FloatingMysteryBox && Chance(0.6f)) return battle.State().m_FloatingMysteryBox->Position2D();
  if (battle.State().m_BarrelRight && Chance(0.6f)) {
    for (const Ref<Collider>& part : battle.State().m_BarrelRight->GetAllInChildren<Collider>()) {
      if (part->Object().Tag() == Tags::Balloons) return part->Bounds().Centre();
    }
  }
  return BestTarget();
}

void Sparring::Shoot() {
  // Drawn once, before the drag. A new error in each frame would make the aim tremble.
  const float error = AimError();
  HoldAimAt(m_Tester, PickTarget(), error);
  // One blocked shot in five is fired all the same, so hits on the own raft are played too.
  if (IsBlocked() && m_Random.Value() < 0.8f) {
    // Letting go in front of the grip fires nothing.
    m_Tester.MoveTo(m_Tester.Locate("99%,42%"), 0.f);
    m_Tester.Release();
    // No shot was fired, so the main loop can come back to this turn, by then perhaps with a
    // cleared path or another shooter.
    if (!TapIfOffered("_Axepick_Btn")) TapIfOffered("_Button_ChangeCharacter");
    return;
  }
  m_Tester.Release();

  // Some boosters answer a tap in flight.
  if (!Chance(0.5f)) return;
  Wait(m_Random.Range(0.2f, 2.2f));
  m_Tester.TapAt(m_Tester.Locate("50%,45%"));
}

}  // namespace driftshot
