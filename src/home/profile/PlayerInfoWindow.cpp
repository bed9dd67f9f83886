#include "home/profile/PlayerInfoWindow.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/facade/GameServiceController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "home/profile/PlayerInfoNames.hpp"
#include "raft/Raft.hpp"
#include "raft/build/RaftAssembly.hpp"

namespace driftshot {
namespace {

/// Canvas units to one of the world's.
constexpr float kRaftScale = 80.f;

/// A slot that is empty, or holds something that the catalog lacks, shows nothing.
template <class Kind>
void ShowEquipped(const std::array<Ref<Image>, 3>& slots, const std::array<std::string, 3>& ids,
                  const ItemList<Kind>& items) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto item = std::ranges::find(items, ids[i], &Kind::ItemId);
    ShowSprite(*slots[i], item == items.end() ? Sprite() : Sprite::Find((*item)->Icon));
  }
}

}  // namespace

void PlayerInfoWindow::InitializeWindow(const PlayerProfileData& profile) {
  m_PlayerPersonalInfo = FindWidget<PlayerPersonalInfo>(Object(), PlayerInfoNames::kInfoBar);
  m_RaftPivot = FindWidget(Object(), RaftPreviewNames::kRaftHold)->Child(0);
  for (std::size_t i = 0; i < m_EquipedWeapons.size(); ++i) {
    m_EquipedWeapons[i] = FindWidget<Image>(Object(), RaftPreviewNames::kWeaponIcons.at(i));
    m_EquipedBoosters[i] = FindWidget<Image>(Object(), RaftPreviewNames::kBoosterIcons.at(i));
  }
  SetuPlayerParameters(profile);
}

void PlayerInfoWindow::SetuPlayerParameters(const PlayerProfileData& profile) {
  ActionButtonSetup(profile);
  UpdateUserInfo(profile);
  PopulateUserMatchInfo(profile);
  UpdateRaftPanel(profile.playerRaftData);
  RebuildLayout(*InfoLayout);
}

void PlayerInfoWindow::SetVisibleRaftSprites(bool visible) { m_RaftPivot->SetActive(visible); }

void PlayerInfoWindow::ActionButtonSetup(const PlayerProfileData& profile) const {
  EditButton->Object().SetActive(profile.isLocalProfile);
  LevelStepButton->Object().SetActive(profile.isLocalProfile);
  WinChanceContainer->SetActive(profile.isLocalProfile);
}

void PlayerInfoWindow::UpdateUserInfo(const PlayerProfileData& profile) const {
  profile.ShowOn(*m_PlayerPersonalInfo);
  m_ScoreAmountText->SetText(std::to_string(profile.Score));
}

void PlayerInfoWindow::PopulateUserMatchInfo(const PlayerProfileData& profile) const {
  AllTimeRankingText->SetText(std::to_string(profile.AllTimeRanking));
  // Places count from 1, so a captain without one has no line for it.
  AllTimeRankingText->Object().Parent()->SetActive(profile.AllTimeRanking > 0);
  TotalWinsValueText->SetText(std::to_string(profile.TotalWins));
  WinStreaksText->SetText(fmt::format("x{}", profile.WinsStreak));
}

void PlayerInfoWindow::UpdateRaftPanel(const UserData& captain) {
  SpawnRaft(captain);
  UpdateRaftPanelEquipedBooster(captain);
  UpdateRaftPanelEquipedWeapons(captain);
}

// The pivot stays where the window has it. Our rafts stand centred on their pivots already, so a pivot moved aside
// would show the raft off the middle of its view, and every refill after an edit of the name or the flag would move it
// further, until it left the frame.
void PlayerInfoWindow::SpawnRaft(const UserData& captain) {
  if (m_SpawnedRaftHull) m_SpawnedRaftHull->Destroy();
  m_SpawnedRaftHull = SpawnRaftPicture(captain, m_RaftPivot, kRaftScale)->Object();
}

void PlayerInfoWindow::UpdateRaftPanelEquipedBooster(const UserData& captain) const {
  ShowEquipped(m_EquipedBoosters, captain.EquipedBoosters, Locate::Services().GetUserBoosterList());
}

void PlayerInfoWindow::UpdateRaftPanelEquipedWeapons(const UserData& captain) const {
  ShowEquipped(m_EquipedWeapons, captain.EquipedWeapons, Locate::Services().GetWeaponSkins());
}

}  // namespace driftshot
