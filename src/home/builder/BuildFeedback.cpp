/*
 * Watches the builder's raft each frame and animates the difference between where an occupant is
 * drawn and where the grid says it rests. LateUpdate first adopts a changed hull, then forgets
 * occupants without a cell and records new ones, and only then moves them. Positions are kept
 * relative to the hull, so its own motion does not count as travel. What is being carried is
 * merely followed, and its journey begins once it is let go.
 */
#include "home/builder/BuildFeedback.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/WorldScale.hpp"
#include "engine/timing/Tween.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "home/builder/ObjectDrag.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"

namespace driftshot {
namespace {

/// Much brisker than gravity, so that nobody has to wait for a stack to settle.
constexpr float kAcceleration = 90.f;
constexpr float kWobbleSeconds = 0.28f;
constexpr float kWobbleDepth = 0.16f;
constexpr float kWobbleTurns = 1.25f;
/// How deep a new hull dips as it is launched, in canvas units.
constexpr float kLaunchDip = 26.f;

// In world space. A piece is offset from its base cell by its first part, while crew stand at the
// cell's origin. The occupant must have a base cell.
Vec2 RestingPlace(const Dragable& occupant) {
  return occupant.BaseCell()->Object().ToWorld(occupant.IsPiece() ? occupant.PartPosition(0, occupant.id) : Vec2(0.f));
}

}  // namespace

void BuildFeedback::LateUpdate() {
  const HomeScreenMenu& home = HomeScreenMenu::Current();
  if (home.m_SpawnedRaftHull != m_Hull) WelcomeHull(home.m_SpawnedRaftHull);
  if (!m_Hull) return;

  // Has to come before the loop below, which reads the occupant and its base cell without checking
  // them.
  std::erase_if(m_Shown, [](const Shown& shown) { return !shown.occupant || !shown.occupant->BaseCell(); });
  // Newcomers on a known hull count as travelling, so they land with effect and wobble even if
  // they already stand in place. Those that arrive with a new hull do not.
  NoticeNewcomers(true);

  const HomeScreenRaftBuildComponent& builder = home.GetHomeScreenRaftBuildComponent();
  for (Shown& shown : m_Shown) {
    const Ref<SceneObject> object = shown.occupant->Object();
    ShowPriceTag(shown, std::ranges::count(builder.GetUnpurchasedRaftPieces(), object) > 0);
    if (shown.occupant == builder.GetObjectDrag()->Carried()) {
      // Keeps the record at the carried object's place, so that after release it travels from
      // there and not from its old cell.
      shown.position = m_Hull->ToLocal(object->Position2D());
      shown.isTravelling = true;
    } else {
      Travel(shown);
      Wobble(shown);
    }
  }
}

void BuildFeedback::WelcomeHull(Ref<SceneObject> hull) {
  m_Hull = hull;
  m_Shown.clear();
  if (!m_Hull) return;
  NoticeNewcomers(false);
  PunchPosition(m_Hull, {0.f, -kLaunchDip}, 0.5f, 4, 0.5f);
}

void BuildFeedback::NoticeNewcomers(bool haveJustLanded) {
  m_Hull->ForEachInChildren<BoatSlot>([&](const BoatSlot& cell) {
    const Ref<Dragable> occupant = cell.Occupant();
    // An occupant reported by several cells is recorded just once.
    if (!occupant || std::ranges::find(m_Shown, occupant, &Shown::occupant) != m_Shown.end()) return;
    m_Shown.push_back(
        {.occupant = occupant, .position = m_Hull->ToLocal(RestingPlace(*occupant)), .isTravelling = haveJustLanded});
  });
}

void BuildFeedback::Travel(Shown& shown) const {
  constexpr float kCloseEnough = 0.01f;
  const Vec2 goal = m_Hull->ToLocal(RestingPlace(*shown.occupant));
  if (!shown.isTravelling && glm::distance(shown.position, goal) < kCloseEnough) return;

  // The speed grows each frame. With frames of 0.1 s it is 9 and then 18 units a second, which
  // makes steps of 0.9 and 1.8.
  shown.speed += kAcceleration * Time::Delta();
  shown.position = MoveTowards(shown.position, goal, shown.speed * Time::Delta());
  shown.occupant->Object().SetPosition(m_Hull->ToWorld(shown.position));
  shown.isTravelling = shown.position != goal;
  if (shown.isTravelling) return;

  shown.speed = 0.f;
  shown.wobble = kWobbleSeconds;
  landingEffect.Instantiate({.position = shown.occupant->BaseCell()->Object().ToWorld({0.f, -kCellSize.y / 2})});
}

void BuildFeedback::Wobble(Shown& shown) {
  if (shown.wobble <= 0.f) return;
  shown.wobble = std::max(shown.wobble - Time::Delta(), 0.f);
  const float left = shown.wobble / kWobbleSeconds;
  // Starts at 0.16, which is 1.16 wide and 0.84 high, then swings while it fades. On the last
  // frame nothing is left, so the scale returns to exactly 1.
  const float squash = kWobbleDepth * left * std::cos((1.f - left) * kWobbleTurns * 2.f * std::numbers::pi_v<float>);
  shown.occupant->Object().SetLocalScale(Vec2(1.f + squash, 1.f - squash));
}

void BuildFeedback::ShowPriceTag(Shown& shown, bool isUnpaid) const {
  // The tag itself records the last known state, so the tag is hung and the paid effect played
  // only when that state changes.
  if (isUnpaid == static_cast<bool>(shown.tag)) return;
  if (isUnpaid) {
    shown.tag = priceTag.Instantiate({.parent = shown.occupant->Object()});
    // Cancels the offset that RestingPlace gives a piece, which brings the tag back to the base
    // cell.
    shown.tag->SetLocalPosition(-shown.occupant->PartPosition(0, shown.occupant->id));
    return;
  }
  paidEffect.Instantiate({.position = shown.tag->Position2D()});
  std::exchange(shown.tag, nullptr)->Destroy();
}

}  // namespace driftshot
