#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace driftshot {

/// The ids of all skins that have been drawn, in a stable order. The opponent's skins are stored as places in it.
std::vector<std::string> CrewSkinIds();

/// A skin's sprites in the order of `CrewMember::SkinParts`; none for an unknown id.
std::vector<Sprite> CrewSkinSprites(std::string_view skinId);

}  // namespace driftshot
