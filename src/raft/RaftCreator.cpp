/*
 * Draws a small picture of the player's raft with icons for the equipped weapons and boosters, and
 * puts saved builds on hulls for others. `InitializeWindow` looks up the panel's objects by name
 * and must run before any update, which `OnStart` sees to with the player's own data. The static
 * loaders need no panel: each picks a build through `BuildOrStarter` and passes it, or one cell of
 * it, to the assembly functions.
 */
#include "raft/RaftCreator.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "engine/ui/Image.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"

namespace driftshot {
namespace {

/// Canvas units to a world unit, by hull size: a larger raft is shown smaller.
constexpr std::array kPictureScales{70.f, 65.f, 56.f};

// Looks each id up among the items and hides the icon when there is no match, so an unknown id
// leaves a gap instead of an old picture.
template <class Kind>
void ShowIcons(const std::array<Ref<Image>, 3>& icons, const RaftCreator::ItemIds& ids, const ItemList<Kind>& items) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto item = std::ranges::find(items, ids[i], &Kind::ItemId);
    icons[i]->Object().SetActive(item != items.end());
    if (item != items.end()) icons[i]->SetSprite(GameTools::LoadSpriteResources((*item)->Icon));
  }
}

}  // namespace

void RaftCreator::OnStart() { InitializeWindow(Locate::Player().UserVars); }

void RaftCreator::InitializeWindow(const UserData& playerUserData) {
  m_RaftPivot = Object().FindDescendant("RaftHold")->Child(0);
  for (std::size_t i = 0; i < m_EquipedWeapons.size(); ++i) {
    // The names count from 1, so index 0 finds "WeaponIcon1". Both icon arrays have three entries,
    // which lets one loop fill them.
    m_EquipedWeapons[i] = Object().FindDescendant(fmt::format("WeaponIcon{}", i + 1))->Get<Image>();
    m_EquipedBoosters[i] = Object().FindDescendant(fmt::format("BoosterIcon{}", i + 1))->Get<Image>();
  }
  UpdateRaftPanel(playerUserData);
}

void RaftCreator::UpdateRaftPanel(const UserData& playerData) {
  SpawnRaft(playerData);
  UpdateRaftPanelEquipedBooster(playerData.EquipedBoosters);
  UpdateRaftPanelEquipedWeapons(playerData.EquipedWeapons);
}

void RaftCreator::SpawnRaft(const UserData& playerData) {
  // The last picture has to go first, or each update would leave another raft on the pivot.
  if (m_SpawnedRaftHull) m_SpawnedRaftHull->Destroy();
  const int size = BuildOrStarter(playerData.RaftData, playerData.CurrentRaftType).size;
  // The build's size picks the scale: size 0 is drawn at 70 and size 2 at 56. A size past the end
  // of `kPictureScales` throws.
  m_SpawnedRaftHull = SpawnRaftPicture(playerData, m_RaftPivot, kPictureScales.at(size))->Object();
}

void RaftCreator::UpdateRaftPanelEquipedWeapons(const ItemIds& weapons) {
  ShowIcons(m_EquipedWeapons, weapons, Locate::Services().GetWeaponSkins());
}

void RaftCreator::UpdateRaftPanelEquipedBooster(const ItemIds& boosters) {
  ShowIcons(m_EquipedBoosters, boosters, Locate::Services().GetUserBoosterList());
}

void RaftCreator::LoadRaftPieces(Raft& raft, int teamIndex, int materialIndex, const RaftDataMap& raftData,
                                 int currentRafType) {
  // A copy, so the other material applies to this hull only and the player's data keeps its own.
  RaftBuild build = BuildOrStarter(raftData, currentRafType);
  build.material = materialIndex;
  PlacePieces(raft, build, teamIndex);
}

void RaftCreator::LoadSticker(Raft& raft, Ref<BoatSlot> slot, int counter, const RaftDataMap& raftData, int curType) {
  // `counter` is the cell's index in the build, and one out of range throws.
  PlaceStickers(raft, slot, BuildOrStarter(raftData, curType).cells.at(counter));
}

void RaftCreator::LoadRaftCharacters(Raft& raft, const RaftDataMap& raftData, int curType) {
  PlaceCrew(raft, BuildOrStarter(raftData, curType));
}

}  // namespace driftshot
