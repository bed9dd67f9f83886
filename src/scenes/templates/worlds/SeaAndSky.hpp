#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

/// The sorting order of what stands on the sea at a distance, so that waves and islands take turns by depth.
inline int SeaOrder(float distance) { return RoundToInt((1.f - distance) * 1000.f); }

/// The battle's sky, sea, scenery and ambient sounds, as the current world has them. It goes at the origin.
Builder BattleBackdrop();

/// The home screen's sky, and its sea under the child "MapAssetsPivot". Both go wherever the camera does. The home
/// menu gives them their colours and puts the worlds beside that child.
Builder HomeBackdrop();

}  // namespace driftshot
