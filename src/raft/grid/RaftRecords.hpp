#pragma once

#include "engine/scene/Template.hpp"

// A raft and its crew as records. A raft in the scene keeps its state in its cells and `Raft` behaviours instead.
namespace driftshot {

struct RaftClass {
  enum class MaterialType { Plastic, Wood, Metal };

  MaterialType RaftMaterialType = MaterialType::Plastic;
};

struct RaftHull {
  enum class HullSize { Size_4x3, Size_5x3, Size_6x4 };

  HullSize RaftHullSize = HullSize::Size_4x3;
  int MaxHP = 0;
  int CurrentHP = 0;
};

/// What stands in a cell, as opposed to `Models::RaftPiece`, which is for sale.
struct RaftPiece {
  enum class PartType { Piece, Character };
  enum class PartSize { PartSize_1x1, PartSize_1x2, PartSize_Lshape };

  RaftClass::MaterialType RaftPartMaterialType = RaftClass::MaterialType::Plastic;
  PartType RaftPartType = PartType::Piece;
  PartSize RaftPartSize = PartSize::PartSize_1x1;
  int GridSlotID = 0;
  int MaxHP = 0;
  int CurrentHP = 0;
  Template RaftPartPrefab;
};

struct Character {
  int MaxHP = 0;
  int CurrentHP = 0;
  int WeaponID = 0;
  int Level = 0;
  int XP = 0;
};

}  // namespace driftshot
