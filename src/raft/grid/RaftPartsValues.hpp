#pragma once

#include <array>

#include "data/player/RaftBuild.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

constexpr bool IsPieceType(int id) { return id >= 0 && id < std::ssize(kPieceShapes); }

/// Where a piece sits in its base cell, and how small it is drawn while it is dragged. All by piece type id.
struct RaftPartsValues {
  using Offsets = std::array<Vec2, kPieceShapes.size()>;

  static constexpr Offsets kOffsets{
      {{0.f, 0.f}, {0.f, 0.45f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.44f}, {0.f, 0.44f}, {0.57f, 0.56f}}};

  /// `type` is the material. An unknown one is logged, and gives no offset.
  Vec2 Get_PartPostion(int type, int index) const;
  Vec3 Get_PartScale(int index) const { return Vec3(RaftPiece_Scales.at(index)); }

  Offsets PlasticParts_Positions = kOffsets;
  Offsets WoodParts_Positions = kOffsets;
  Offsets MetalParts_Positions = kOffsets;
  std::array<float, kPieceShapes.size()> RaftPiece_Scales{0.8f, 0.7f, 0.8f, 0.8f, 0.7f, 0.7f, 0.6f};
};

}  // namespace driftshot
