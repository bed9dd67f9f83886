#include "effects/placement/Callout.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/World.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

/// The places that are tried lie on a grid, which reaches that many steps each way.
constexpr float kStep = 0.2f;
constexpr int kReach = 14;
// What a way costs, against the same way upwards.
constexpr float kSidewaysCost = 1.2f;
constexpr float kDownwardsCost = 2.5f;
constexpr float kAboveCeilingCost = 6.f;

/// Of the way from the middle of the view to its top. The health bars begin above that.
constexpr float kCeilingShare = 0.68f;
/// For its outline, its tilt and the drift of its neighbours.
constexpr Vec2 kElbowRoom{0.2f, 0.06f};
constexpr float kTopicRange = 4.f;
constexpr float kFadedAlpha = 0.15f;
constexpr float kSpringSeconds = 0.18f;

}  // namespace

Rect NearestFreePlace(const Rect& wanted, std::span<const Rect> taken, float ceiling) {
  Rect best = wanted;
  float leastCost = std::numeric_limits<float>::max();
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      const Vec2 shift = kStep * Vec2(column, row);
      const Rect place{wanted.min + shift, wanted.max + shift};
      const float cost = glm::length(shift * Vec2(kSidewaysCost, row < 0 ? kDownwardsCost : 1.f)) +
                         kAboveCeilingCost * std::max(place.max.y - ceiling, 0.f);
      if (cost >= leastCost || std::ranges::any_of(taken, [&](const Rect& other) { return place.Overlaps(other); })) {
        continue;
      }
      best = place;
      leastCost = cost;
    }
  }
  return best;
}

void Callout::OnStart() {
  m_Origin = Object().Position2D();
  std::vector<Rect> taken;
  for (const Ref<Callout> other : FindComponents<Callout>()) {
    if (!other->HoldsPlace()) continue;
    if (other->IsReplacedBy(*this)) {
      other->Object().SetActive(false);
    } else {
      taken.push_back(other->m_Place);
    }
  }

  const Camera& camera = *Camera::Main();
  const float ceiling = camera.Object().Position2D().y + kCeilingShare * camera.OrthographicSize();
  const Rect wanted = Rect::Around(m_Origin + Offset, Text->Layout().Bounds().Size() + kElbowRoom);
  m_Place = NearestFreePlace(wanted, taken, ceiling);
  m_IsPlaced = true;
  TweenPosition(Object(), m_Place.Centre(), kSpringSeconds).Eased(Ease::OutCubic);
}

bool Callout::HoldsPlace() const { return m_IsPlaced && Text->Alpha() > kFadedAlpha; }

bool Callout::IsReplacedBy(const Callout& newer) const {
  return !Topic.empty() && Topic == newer.Topic && glm::distance(m_Origin, newer.m_Origin) < kTopicRange;
}

}  // namespace driftshot
