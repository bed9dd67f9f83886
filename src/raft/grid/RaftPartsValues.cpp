/*
 * Looks up a piece's offset in the table of its material; an unknown material yields zero, while
 * an index outside the table makes `at` throw.
 */
#include "raft/grid/RaftPartsValues.hpp"

#include "data/catalog/ItemKinds.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {

Vec2 RaftPartsValues::Get_PartPostion(int type, int index) const {
  switch (static_cast<RaftPieceMaterial>(type)) {
    case RaftPieceMaterial::Plastic: return PlasticParts_Positions.at(index);
    case RaftPieceMaterial::Wood: return WoodParts_Positions.at(index);
    case RaftPieceMaterial::Metal: return MetalParts_Positions.at(index);
  }
  Log::Error("WRONG PART TYPE!!!");
  return Vec2(0.f);
}

}  // namespace driftshot
