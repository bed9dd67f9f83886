/*
 * Draws a wind by weight and shows its strength as a flag and arrows on a panel that slides in and
 * out. `OnStart` sets up the calm picture first, because `ChangeWind` may leave everything as it
 * was.
 */
#include "battle/screen/widgets/WindController.hpp"

#include "battle/Career.hpp"
#include "core/GameManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

/// A wind is drawn when a roll from 0 to 99 is no higher than this.
constexpr int kWindThreshold = 80;
constexpr int kCalmMatches = 10;
constexpr int kPowerPerArrow = 5;
constexpr int kMostArrows = 3;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void WindController::OnCreate() { m_RectTransform = Object().Get<RectTransform>(); }

void WindController::OnStart() {
  ShowPower(0);
  ChangeWind();
}

void WindController::ChangeWind() {
  // The roll comes first, so `m_Random` moves on even in the early calm matches. Swapping the two
  // tests would change the numbers drawn later.
  if (m_Random.Range(0, 100) > kWindThreshold || Career::FinishedMatches() <= kCalmMatches) return;

  const WindData& wind = GetRandomWeather();
  CurWindDirection = wind.Direction;
  CurWindPower = wind.Power;
  if (wind.Direction == WindDirection::West || wind.Direction == WindDirection::East) {
    Object().SetLocalScale(Vec3(-1.f, 1.f, 1.f));
  }
  GameManager::Log("WIND POWAH :{}", wind.Power);
  ShowPower(wind.Power);
}

const WindController::WindData& WindController::GetRandomWeather() {
  int total = 0;
  for (const WindData& wind : _WindData) total += wind.Weight;
  for (std::size_t i = 0; i + 1 < _WindData.size(); ++i) {
    // Each entry is tried against the weight still left. With weights 50, 30 and 20, the second is
    // reached half the time and wins 30 of 50, which is 30% overall. The last needs no roll, but
    // the list must not be empty.
    if (m_Random.Range(0, total) < _WindData[i].Weight) return _WindData[i];
    total -= _WindData[i].Weight;
  }
  return _WindData.back();
}

void WindController::ShowPower(int power) {
  const int arrows = power / kPowerPerArrow;
  // A power of 10 shows flag 2 and the first two arrows. A power of 7 has no picture: flags and
  // arrows go off, and the panel stays where it is.
  const bool hasPicture = power % kPowerPerArrow == 0 && arrows >= 0 && arrows <= kMostArrows;
  for (int i = 0; i < std::ssize(WindFlags); ++i) WindFlags[i]->SetActive(hasPicture && i == arrows);
  for (int i = 0; i < std::ssize(WindPowerArrows); ++i) WindPowerArrows[i]->SetActive(hasPicture && i < arrows);
  if (hasPicture) ShowWeatherUI(arrows > 0);
}

void WindController::ShowWeatherUI(bool show) {
  // A repeated request returns here, so a slide under way is not started afresh.
  if (std::exchange(m_ShowingUI, show) == show) return;
  KillTweens(m_RectTransform);
  TweenAnchoredY(m_RectTransform, show ? m_RectTransform->Size().y : 0.f, kSlideSeconds).Eased(Ease::OutFlash);
}

}  // namespace driftshot
