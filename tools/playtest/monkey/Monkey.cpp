/*
 * Plays the game by drawing weighted random actions and carrying them out through a Playtester.
 * Each Act picks a habit or, on the player's move, sometimes a shot, then waits and notes whether
 * the view or the turn has changed. IsStuck judges by the times of those changes, so it relies on
 * Act to keep them current. The choices come from one seeded generator, so adding, dropping or
 * reordering a draw changes what a seed does from there on.
 */
#include "playtest/monkey/Monkey.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/Screen.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "playtest/battle/Preparation.hpp"

namespace driftshot {
namespace {

constexpr double kLongestOnOneView = 180.0;
constexpr double kLongestOnOneTurn = 420.0;
constexpr float kLongestPause = 1.5f;
/// Left to chance alone, it would hardly ever see the end of a match or a lesson.
constexpr float kShotChance = 0.4f;

constexpr const char* kNonsense[] = {"Anne Bonny", "<color=red>{0}</b", "ßİş 日本語 🦈", "%s\\n\"'", " "};

template <class Handler>
bool Has(const SceneObject& object) {
  bool found = false;
  object.ForEach<Handler>([&](Handler&) { found = true; });
  return found;
}

/// Everything that takes a press or a drag and has nothing in front of it.
std::vector<Ref<SceneObject>> ReachableControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const Ref<RectTransform>& rectangle : FindComponents<RectTransform>()) {
    SceneObject& object = rectangle->Object();
    // An object that handles both presses and drags is listed once. One that gets covered drops
    // out of the list, which also changes the view.
    if ((Has<PressHandler>(object) || Has<DragHandler>(object)) && ObstacleTo(object).empty())
      controls.push_back(object);
  }
  return controls;
}

// Two moments count as the same view if the scene and the names of the reachable controls, in
// order, are the same; a control that merely moves goes unnoticed.
std::string View() {
  std::string view = Service<SceneLoader>().CurrentName();
  for (const Ref<SceneObject>& control : ReachableControls()) view += ' ' + control->Name();
  return view;
}

/// Empty outside a running match.
std::string Turn() {
  const Ref<BattleManager> battle = BattleManager::Existing();
  if (!battle || !battle->State()._TeamBuild || IsMatchOver()) return {};
  return fmt::format("{} {}", battle->State().GameRound, battle->State().TeamRound);
}

}  // namespace

Monkey::Monkey(Playtester& tester, std::uint64_t seed, bool mayRestart)
    : m_Tester(tester), m_Random(seed), m_MayRestart(mayRestart) {}

void Monkey::BecomeVeteran() {
  // Drawn into a local first, since C++ leaves the order of evaluating arguments open and two
  // draws in one call could swap between compilers.
  const int matches = m_Random.Range(1, 40);
  SetCareer(m_Tester, matches, m_Random.Range(1, 12));
  const int coins = m_Random.Range(0, 30000);
  SetMoney(m_Tester, coins, m_Random.Range(0, 500));
  m_Tester.Restart();
}

void Monkey::Act() {
  static constexpr Habit kHabits[] = {
      {0.55f, &Monkey::TapControl}, {0.08f, &Monkey::TapAnywhere}, {0.06f, &Monkey::TapWildly},
      {0.24f, &Monkey::DragAbout},  {0.04f, &Monkey::PressBack},   {0.02f, &Monkey::TypeNonsense},
      {0.007f, &Monkey::WanderOff}, {0.003f, &Monkey::Restart},
  };

  // The weights add up to 1. A roll of 0.6 less 0.55 leaves 0.05, so the search moves on to
  // TapAnywhere, whose 0.08 takes it below zero and ends it. The bound on the last entry catches a
  // remainder left by rounding.
  float roll = m_Random.Value();
  const Habit* habit = std::begin(kHabits);
  while (habit + 1 < std::end(kHabits) && (roll -= habit->weight) > 0.f) ++habit;

  m_Tester.Frame();
  IsPlayersMove() && m_Random.Value() < kShotChance ? TakeAShot() : (this->*habit->act)();

  // Mostly short, so that much is done while something else is still moving.
  m_Tester.Wait(kLongestPause * std::pow(m_Random.Value(), 2.f));
  if (HasQuit() && m_MayRestart) m_Tester.Restart();
  NoteProgress();
}

bool Monkey::IsStuck() const {
  const double now = m_Tester.SecondsPlayed();
  return now - m_ViewChangedAt > kLongestOnOneView || now - m_TurnChangedAt > kLongestOnOneTurn;
}

bool Monkey::HasQuit() const { return Service<Device>().IsQuitRequested(); }

std::string Monkey::Situation() const { return fmt::format("{}; {}", View(), DescribeBattle()); }

void Monkey::TapControl() { m_Tester.TapAt(AnyControlPixel()); }

void Monkey::TapWildly() {
  const Vec2 pixel = AnyControlPixel();
  for (int taps = m_Random.Range(2, 6); taps > 0; --taps) {
    m_Tester.TapAt(m_Random.Value() < 0.5f ? pixel : AnyControlPixel());
  }
}

void Monkey::DragAbout() {
  const auto somewhere = [&] { return m_Random.Value() < 0.5f ? AnyControlPixel() : AnyPixel(); };
  m_Tester.Press(somewhere());
  for (int legs = m_Random.Range(1, 3); legs > 0; --legs) {
    const Vec2 to = somewhere();
    m_Tester.MoveTo(to, m_Random.Range(0.05f, 0.5f));
  }
  if (m_Random.Value() < 0.05f) PressBack();
  m_Tester.Release();
}

void Monkey::TypeNonsense() { m_Tester.Type(kNonsense[m_Random.Range(0, static_cast<int>(std::size(kNonsense)))]); }

void Monkey::WanderOff() {
  FrameLoop& loop = Service<FrameLoop>();
  loop.SetFocused(false);
  loop.SetPaused(m_Random.Value() < 0.5f);
  m_Tester.MoveDate(std::chrono::seconds(m_Random.Range(0, 25)));
  m_Tester.Wait(m_Random.Range(0.f, 3.f));
  loop.SetPaused(false);
  loop.SetFocused(true);
}

void Monkey::Restart() {
  // Now and then the clock is set back.
  m_Tester.MoveDate(std::chrono::hours(m_Random.Range(-20, 200)));
  // Without leave to restart, this habit only moves the date.
  if (m_MayRestart) m_Tester.Restart();
}

void Monkey::TakeAShot() {
  const float angle = m_Random.Range(35.f, 45.f);
  m_Random.Value() < 0.7f ? HoldAimAt(m_Tester, BestTarget()) : HoldAim(m_Tester, {angle, m_Random.Value()});
  m_Tester.Release();
}

// Braces evaluate their arguments from left to right, so x is drawn before y whatever the
// compiler.
Vec2 Monkey::AnyPixel() { return Vec2{m_Random.Value(), m_Random.Value()} * Vec2(Screen::Size()); }

Vec2 Monkey::AnyControlPixel() {
  const auto controls = ReachableControls();
  // The fallback also keeps an empty list away from the index draw.
  return controls.empty() ? AnyPixel() : PixelOf(*controls[m_Random.Range(0, static_cast<int>(controls.size()))]);
}

void Monkey::NoteProgress() {
  const std::string view = View();
  const std::string turn = Turn();
  if (std::exchange(m_LastView, view) != view) m_ViewChangedAt = m_Tester.SecondsPlayed();
  // With no match running the time is renewed on each call, so the turn limit counts only within a
  // match. There, 420 seconds without a new round number mean stuck, even if the view keeps
  // changing.
  if (std::exchange(m_LastTurn, turn) != turn || turn.empty()) m_TurnChangedAt = m_Tester.SecondsPlayed();
}

}  // namespace driftshot
