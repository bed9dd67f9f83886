#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include "engine/base/Math.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

class Curve;
class SceneObject;

/// Small formulas that the crew, the battle and the screens share.
inline namespace Calculations {
namespace GetCalc {

/// The angle in degrees between `direction` and the way from `b` to `a`; negative when that way leads down.
float OppositeDirectionF(Vec3 a, Vec3 b, Vec3 direction);
/// The same as a rotation about z, in Euler angles.
inline Vec3 OppositeDirectionQ4(Vec3 a, Vec3 b, Vec3 direction) {
  return {0.f, 0.f, OppositeDirectionF(a, b, direction)};
}

inline int GetRandomValue(int lowest, int bound) { return Random::Range(lowest, bound); }
inline float GetRandomValue(float lowest, float highest) { return Random::Range(lowest, highest); }
/// Shuffles in place.
std::span<int> ShuffleInt(std::span<int> values);

/// Puts an object, unturned and at scale 1, at a position in its parent or in the world; without one, at zero.
Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Vec3 position, bool local);
Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Ref<SceneObject> parent, Vec3 position, bool local);
Ref<SceneObject> ResetSceneObject(Ref<SceneObject> object, Ref<SceneObject> parent, bool local);

/// These run backwards: `a` where `t` is at `maxT`, and `b` where it is at `minT`.
inline float LerpF(float a, float b, float t, float minT, float maxT) { return Lerp(a, b, InverseLerp(maxT, minT, t)); }
inline Vec3 LerpV3(Vec3 a, Vec3 b, float t, float minT, float maxT) { return Lerp(a, b, InverseLerp(maxT, minT, t)); }

/// Points a tenth of the way apart, from `start` to just short of `end`, lifted by the curve.
std::array<Vec3, 10> SeagullProjectileTrajectory(Vec3 start, Vec3 end, const Curve& curve);

inline Vec3 ResetPositionZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
Vec3 ClampVector3(Vec3 vector, Vec3 min, Vec3 max);
inline float GetPercentageValue(float value, float percentage) { return value * percentage / 100.f; }
/// Whether a pixel is clear of the screen's margins, which are given in percent.
bool GetScreenAimBounds(Vec2 screenPosition, float top, float bottom, float left, float right);

/// The shape (0 to 6) of the piece whose icon has exactly that name, or -1.
int GetRaftPieceIndexByItemID(std::string_view iconName);
/// The size (0 to 2) of the hull with exactly that id, or -1.
int GetRaftSizeIndexByItemID(std::string_view itemID);

std::string RemoveNumbersS(std::string text);
/// Only the digits. Throws if there are none, or if they make too large an `int`.
std::string GetNumbersS(std::string text);

}  // namespace GetCalc
}  // namespace Calculations

}  // namespace driftshot
