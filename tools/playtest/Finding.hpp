#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

/// The objects that a name fits and that a player could see: active, and neither faded out nor shrunk to nothing.
///
///     PlayButton            by its name, with or without "(Clone)"
///     Missions/Claim        a Claim anywhere below a Missions
///     Row#2/Claim           below the third Row, in the order of the scene
///     text:Well played      by a part of the text that it shows
std::vector<Ref<SceneObject>> FindShown(std::string_view name);

inline bool IsShown(std::string_view name) { return !FindShown(name).empty(); }

/// The texts that are shown on and below an object, joined by blanks.
std::string TextsWithin(const SceneObject& object);

/// Why a finger put on the object's middle would not reach it; empty if it would.
std::string ObstacleTo(const SceneObject& object);

/// The size that a label is shown at, in canvas units, once it has shrunk to fit and been scaled with its parents.
float ShownTextSize(const SceneObject& object);

/// The texts shown, and how large, that are smaller than `least` canvas units: 28 is the least that reads on a phone.
std::vector<std::pair<Ref<SceneObject>, float>> TextsSmallerThan(float least = 28.f);

/// Prints what is shown on and below an object, with texts and places on screen.
void PrintTree(const SceneObject& object, int depth = 0);

}  // namespace driftshot
