/*
 * Collects functions that each report where something is on screen, and calls them anew at every
 * query, so the answers follow whatever moves, hides or vanishes.
 */
#include "core/menus/InSight.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace driftshot {

std::optional<Rect> ShownArea(const SceneObject& thing) {
  if (!thing.IsActive()) return std::nullopt;
  const auto rectangle = thing.Get<RectTransform>();
  const auto group = thing.GetInParents<CanvasGroup>();
  // An active object still counts as hidden once its canvas group has faded to 0.
  if (!rectangle || (group && group->Alpha() <= 0.f)) return std::nullopt;
  return rectangle->WorldBounds();
}

InSight& InSight::Keep(Ref<SceneObject> thing) {
  return Keep([thing] { return thing ? ShownArea(*thing) : std::nullopt; });
}

// `area` must not be empty, as the queries call it unchecked.
InSight& InSight::Keep(Area area) {
  m_Areas.push_back(std::move(area));
  return *this;
}

std::vector<Rect> InSight::Areas() const {
  std::vector<Rect> areas;
  for (const Area& area : m_Areas) {
    // Hidden things are left out, so positions here need not match the order of `Keep` calls.
    if (const std::optional<Rect> seen = area()) areas.push_back(*seen);
  }
  return areas;
}

std::size_t InSight::ShownCount() const {
  return static_cast<std::size_t>(std::ranges::count_if(m_Areas, [](const Area& area) { return area().has_value(); }));
}

}  // namespace driftshot
