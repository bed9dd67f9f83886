#include <algorithm>
#include <array>
#include <string_view>

#include "crew/weapons/Weapon.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "effects/placement/Trackers.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {
namespace {

constexpr const char* kStarterSkin = "WEAPON_SKIN_TENNIS_0";
/// The opponent shows its family's first skin in place of each of these.
constexpr std::array<std::string_view, 3> kSkinsTheOpponentLacks{"WEAPON_SKIN_TENNIS_7", "WEAPON_SKIN_ACID_7",
                                                                 "WEAPON_SKIN_CANNON_7"};

bool HasLantern(const std::string& skinId) {
  return skinId.find("ACID") != std::string::npos && skinId.find('1') != std::string::npos;
}

}  // namespace

void Weapon::SetSkin(int m_CrewID) { ShowSkin(Locate::Player().UserVars.EquipedWeapons.at(m_CrewID)); }

void Weapon::SetSkinAI(const std::string& weaponIndex) {
  std::string skinId = weaponIndex;
  if (std::ranges::count(kSkinsTheOpponentLacks, skinId) > 0) skinId.back() = '0';
  ShowSkin(skinId);
}

void Weapon::SetSkinRealDataAI(const std::string& weaponIndex) {
  ShowSkin(weaponIndex.empty() ? kStarterSkin : weaponIndex);
}

// A skin that the catalog lacks leaves the template's own picture, so that nobody aims an empty hand.
void Weapon::ShowSkin(const std::string& skinId) {
  for (const auto& skin : Locate::Services().GetWeaponSkins()) {
    if (skin->ItemId == skinId) WeaponIcon->SetSprite(skin->Icon);
  }
  m_FaceWorldDirection = Object().GetInChildren<FaceWorldDirection>(Inactive::Include);
  if (m_FaceWorldDirection) m_FaceWorldDirection->Object().SetActive(HasLantern(skinId));
}

}  // namespace driftshot
