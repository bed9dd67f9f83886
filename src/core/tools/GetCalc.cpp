/*
 * Computes angles, positions, screen bounds and raft indices for callers elsewhere in the game,
 * and resets scene objects. The functions keep no state of their own. The raft lookups share one
 * pattern search, and the ResetSceneObject overloads each fill in one more argument and end in the
 * same code.
 */
#include "core/tools/GetCalc.hpp"

#include <fmt/core.h>
#include "engine/host/Screen.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Curve.hpp"

namespace driftshot::Calculations::GetCalc {

namespace {

/// The index of the pattern that gives `name` when one of the materials is put into it, or -1.
int IndexOfPattern(std::string_view name, std::initializer_list<std::string_view> patterns,
                   std::initializer_list<std::string_view> materials) {
  // The position in the pattern list is the result, so reordering a list changes what callers get.
  // The material does not count: "Box_Wood_1x2" and "Box_Metal_1x2" both give 1.
  const auto found = std::ranges::find_if(patterns, [&](std::string_view pattern) {
    return std::ranges::any_of(materials,
                               [&](auto material) { return fmt::format(fmt::runtime(pattern), material) == name; });
  });
  return found == patterns.end() ? -1 : static_cast<int>(found - patterns.begin());
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

}  // namespace

float OppositeDirectionF(Vec3 a, Vec3 b, Vec3 direction) {
  constexpr float kNoLength = 1e-15f;
  const Vec3 way = Normalized(a - b);
  const float lengths = std::sqrt(glm::dot(way, way) * glm::dot(direction, direction));
  // A direction of zero length has no angle, and would mean dividing by zero below.
  if (lengths < kNoLength) return 0.f;

  // Rounding can push the cosine just past 1, where acos gives NaN; hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(way, direction) / lengths, -1.f, 1.f)) * kRadToDeg;
  return way.y < 0.f ? -angle : angle;
}

std::span<int> ShuffleInt(std::span<int> values) {
  for (int& value : values) std::swap(value, values[Random::Index(values.size())]);
  return values;
}

Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Vec3 position, bool local) {
  object->SetLocalEuler(Vec3(0.f));
  if (local) {
    object->SetLocalPosition(position);
  } else {
    object->SetPosition(position);
    // Clearing the local rotation leaves the parent's turn in place, so the world case clears the
    // world angle too.
    object->SetAngle(0.f);
  }
  object->SetLocalScale(1.f);
  return object;
}

Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Ref<SceneObject> parent, Vec3 position, bool local) {
  // The parent comes first, because a local position only has meaning relative to it.
  object->SetParent(parent);
  return ResetSceneObject(object, position, local);
}

Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Ref<SceneObject> parent, bool local) {
  return ResetSceneObject(object, parent, Vec3(0.f), local);
}

std::array<Vec3, 10> SeagullProjectileTrajectory(Vec3 start, Vec3 end, const Curve& curve) {
  constexpr float kArcHeight = 5.f;
  std::array<Vec3, 10> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The share runs from 0 to 0.9. The cast matters: whole-number division would make it 0 for
    // each point.
    const float share = static_cast<float>(i) / points.size();
    points[i] = Lerp(start, end, share) + Vec3(0.f, kArcHeight * curve.Evaluate(share), 0.f);
  }
  return points;
}

// With a minimum of 5 and a maximum of 3, 4 gives 5 and 6 gives 3. The test against the minimum
// uses the original value, not the capped one.
Vec3 ClampVector3(Vec3 vector, Vec3 min, Vec3 max) {
  // Where the bounds cross, as a camera's can, a value below the minimum takes the minimum.
  return glm::mix(glm::min(vector, max), min, glm::lessThan(vector, min));
}

bool GetScreenAimBounds(Vec2 screenPosition, float top, float bottom, float left, float right) {
  const Vec2 screen(Screen::Size());
  // On a 1000 by 500 screen, margins of 10 leave the area from (100, 50) to (900, 450).
  const Rect clear{screen * Vec2(left, bottom) / 100.f, screen - screen * Vec2(right, top) / 100.f};
  return clear.Contains(screenPosition);
}

int GetRaftPieceIndexByItemID(std::string_view iconName) {
  return IndexOfPattern(iconName,
                        {"Box_{}_1x1", "Box_{}_1x2", "Triangle_{}_Right", "Triangle_{}_Left", "Box_Triangle_{}_Right",
                         "Box_Triangle_{}_Left", "LShape_{}"},
                        {"Plastic", "Wood", "Metal"});
}

int GetRaftSizeIndexByItemID(std::string_view itemID) {
  return IndexOfPattern(itemID, {"RAFT_HULL_{}_S", "RAFT_HULL_{}_M", "RAFT_HULL_{}_L"}, {"PLASTIC", "WOOD", "METAL"});
}

std::string RemoveNumbersS(std::string text) {
  std::erase_if(text, IsDigit);
  return text;
}

std::string GetNumbersS(std::string text) {
  std::erase_if(text, std::not_fn(IsDigit));
  // Parsed only for the exceptions of std::stoi. The text itself is returned, so "A007" keeps its
  // zeros as "007".
  [[maybe_unused]] const int mustParse = std::stoi(text);
  return text;
}

}  // namespace driftshot::Calculations::GetCalc
