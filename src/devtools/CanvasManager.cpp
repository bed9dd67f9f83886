/*
 * Carries out the tuning screen's actions: adding health bars, showing slider values as text, and
 * choosing a weapon or booster. The weapon choice lives in its slider alone, so GetWeapon and
 * ChangeWeapon cannot disagree.
 */
#include "devtools/CanvasManager.hpp"

#include <fmt/format.h>

#include "battle/screen/widgets/HealthbarUI.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {

void CanvasManager::AddHealthbarUI(int teamIndex) {
  // An index without a team throws before anything is created.
  TeamsUI& team = _teams.at(teamIndex);
  const Ref<HealthbarUI> bar = team.healthTemplate.Instantiate({.parent = team.healthLayoutPivot})->Get<HealthbarUI>();
  bar->SetFaceDirectionUI(teamIndex);
  team.healthbarList.push_back(bar);
}

void CanvasManager::UpdateShotMaxPower() {
  shotMaxPowerText->SetText(fmt::format("ShotMaxPower: {:.1f}", shotMaxPower->Value()));
}

void CanvasManager::UpdateProjectileGravity() {
  projectileGravityText->SetText(fmt::format("ProjectileGravity: {:.2f}", projectileGravity->Value()));
}

bool CanvasManager::GetFloatDamage() const { return floatDamage->IsOn(); }

// The slider's value is rounded to the nearest whole number, not cut off.
int CanvasManager::GetWeapon() const { return RoundToInt(weaponType->Value()); }

void CanvasManager::ChangeWeapon() {
  constexpr int kWeaponCount = 4;
  // Wraps after the last weapon: from 3, (3 + 1) % 4 gives 0.
  weaponType->SetValue((GetWeapon() + 1) % kWeaponCount);
}

void CanvasManager::ChangeBooster(int boosterIndex) {
  // Switching all of them off first leaves just the chosen one active, whichever was on before.
  for (const Ref<SceneObject>& booster : boosterSelection) booster->SetActive(false);
  boosterSelection.at(boosterIndex)->SetActive(true);
}

void CanvasManager::ReloadScene() { LoadSceneManager::Instance().ChangeScene(Scenes::PlayerVSAI, false, true); }

}  // namespace driftshot
