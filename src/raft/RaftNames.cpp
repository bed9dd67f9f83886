/*
 * Builds the names of raft pieces from a material number and a shape id, and finds a template
 * again from its path. The search does not parse the path: it rebuilds the piece names one by one
 * and compares, then tries the sticker icons, so a change to the tables changes both directions
 * together.
 */
#include "raft/RaftNames.hpp"

#include <array>

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/RaftBuild.hpp"

namespace driftshot {
namespace {

struct ShapeNames {
  /// With a gap for the material.
  std::string_view picture;
  std::string_view item;
};

// The shape id picks the row, so the order must match the ids. A missing row would still compile,
// and leave empty names.
constexpr std::array<ShapeNames, kPieceShapes.size()> kShapeNames{{
    {"Box_{}_1x1", "BOX_1x1"},
    {"Box_{}_1x2", "BOX_1x2"},
    {"Triangle_{}_Right", "TRIANGLE_RIGHT"},
    {"Triangle_{}_Left", "TRIANGLE_LEFT"},
    {"Box_Triangle_{}_Right", "BOX_TRIANGLE_RIGHT"},
    {"Box_Triangle_{}_Left", "BOX_TRIANGLE_LEFT"},
    {"LShape_{}", "LSHAPE"},
}};

constexpr std::array<std::string_view, kRaftMaterialCount> kItemMaterials{"PLASTIC", "WOOD", "METAL"};

}  // namespace

std::string_view RaftMaterialName(int material) { return EnumName(static_cast<RaftPieceMaterial>(material)); }

// Shape 4 in wood gives "Box_Triangle_Wood_Right". The pattern is picked at run time, hence
// `fmt::runtime`; an id outside the table throws.
std::string RaftPieceName(int material, int typeId) {
  return fmt::format(fmt::runtime(kShapeNames.at(typeId).picture), RaftMaterialName(material));
}

std::string RaftPieceItemId(int material, int typeId) {
  return fmt::format("RAFT_PIECE_{}_{}", kItemMaterials.at(material), kShapeNames.at(typeId).item);
}

Template FindRaftTemplate(std::string_view path) {
  const TemplateList& templates = *GameManager::Instance().Templates;
  const auto isAt = [path](std::string_view folder, const std::string& name) {
    return EqualsIgnoringCase(path, std::string(folder) + name);
  };
  for (int material = 0; material < kRaftMaterialCount; ++material) {
    for (int id = 0; id < std::ssize(kPieceShapes); ++id) {
      if (isAt(kRaftPieceFolder, RaftPieceName(material, id))) return templates.GetRaftPieceByID(material, id);
    }
  }
  for (const Template& sticker : templates._RaftBuildUI.stickerIcons) {
    if (sticker && isAt(kRaftStickerFolder, sticker.Name())) return sticker;
  }
  return {};
}

}  // namespace driftshot
