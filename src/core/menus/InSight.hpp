#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

class SceneObject;

/// Where a part of the interface is in the world, if it is shown.
std::optional<Rect> ShownArea(const SceneObject& thing);

/// What must stay in sight on a screen while something is laid over it, such as a guide or a hint. A screen or a step
/// names the things, and whatever places itself over them leaves them uncovered where it can.
class InSight {
 public:
  /// Where something is in the world, or nothing while it is not to be seen.
  using Area = std::function<std::optional<Rect>()>;

  /// A part of the interface, while it is shown.
  InSight& Keep(Ref<SceneObject> thing);
  InSight& Keep(Area area);

  /// Where each of them is now, in the world, if it is shown.
  std::vector<Rect> Areas() const;
  /// How many of them are shown now.
  std::size_t ShownCount() const;

 private:
  std::vector<Area> m_Areas;
};

}  // namespace driftshot
