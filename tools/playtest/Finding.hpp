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

/// Prints what is shown on and below an object, with texts and places on screen.
void PrintTree(const SceneObject& object, int depth = 0);

}  // namespace driftshot
