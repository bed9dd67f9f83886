#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.hpp"

// What the pictures, templates and catalog items of rafts are called.
namespace driftshot {

/// "Plastic", "Wood" or "Metal".
std::string_view RaftMaterialName(int material);
/// The name of a piece's picture and template: "Box_Triangle_Wood_Left".
std::string RaftPieceName(int material, int typeId);
/// "RAFT_PIECE_WOOD_BOX_TRIANGLE_LEFT".
std::string RaftPieceItemId(int material, int typeId);

/// Followed by a piece's name.
inline constexpr std::string_view kRaftPieceFolder = "SpriteBase/RaftPiecesPrefabs/";
/// Followed by a sticker's item id.
inline constexpr std::string_view kRaftStickerFolder = "PrefabBase/Stickers/";

/// The piece or sticker at a path in one of those two folders, in any letter case; empty if there is none.
Template FindRaftTemplate(std::string_view path);

}  // namespace driftshot
