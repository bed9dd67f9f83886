/*
 * Reads the current world's entry twice: OnCreate puts in a random one of its sceneries and
 * overwrites the shared sky colours, and OnStart recolours the water and then removes the
 * component.
 */
#include "effects/scenery/SceneMapLoader.hpp"

#include "data/design/WorldMap_SO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/scenery/WaterColor.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {
namespace {

const WorldMap_SO::Maps& CurrentMap() {
  const WorldMapManager& worlds = WorldMapManager::Instance();
  // The index must name an entry of _Maps, or at throws.
  return worlds.WorldMapSO->_Maps.at(worlds.CurrentWorldIndex());
}

}  // namespace

void SceneMapLoader::OnCreate() {
  const WorldMap_SO::Maps& map = CurrentMap();
  const Template& scenery = map.InGameMapObjectPrefab.at(Random::Index(map.InGameMapObjectPrefab.size()));
  scenery.Instantiate({.parent = Object(), .position = Vec2(0.f), .angle = 0.f})->SetLocalScale(1.f);
  // The home screen may have left the sky at another world, or never have been shown.
  *WorldMapManager::Instance().WorldMapSO->SkyMaterial = {map.SkyColorTop, map.SkyColorBot};
}

void SceneMapLoader::OnStart() {
  const WorldMap_SO::Maps& map = CurrentMap();
  _WaterColor->ChangeRawColorTo(map.WaterColorFront, map.WaterColorMid, map.WaterColorBack);
  Remove();
}

}  // namespace driftshot
