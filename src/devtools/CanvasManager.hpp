#pragma once

#include <string>
#include <vector>

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class HealthbarUI;
class Label;
class Slider;
class Toggle;

/// A prototype of the battle's screen, with controls for tuning.
class CanvasManager : public SingletonObj<CanvasManager> {
 public:
  struct TeamsUI {
    std::string teamName;
    Ref<SceneObject> healthLayoutPivot;
    /// Has a `HealthbarUI`.
    Template healthTemplate;
    std::vector<Ref<HealthbarUI>> healthbarList;
  };

  void AddHealthbarUI(int teamIndex);
  void DebugMode(bool state) { debugMode = state; }

  /// These two write a slider's value into its text.
  void UpdateShotMaxPower();
  void UpdateProjectileGravity();

  bool GetFloatDamage() const;
  int GetWeapon() const;
  /// Steps round the four weapons.
  void ChangeWeapon();
  void ChangeBooster(int boosterIndex);

  void OpenWinPanel(int /*sc*/, int /*exp*/, int /*score*/) { winUI->SetActive(true); }
  void OpenLosePanel(int /*sc*/, int /*exp*/, int /*score*/) { loseUI->SetActive(true); }
  void ReloadScene();

  std::vector<TeamsUI> _teams;
  Ref<SceneObject> gameEndedPanel, winUI, loseUI, lootboxUI, WatchAdsButtonObj, LootboxSpawnPivot;
  bool debugMode = false;
  Ref<Slider> shotMaxPower;
  Ref<Label> shotMaxPowerText;
  Ref<Slider> projectileGravity;
  Ref<Label> projectileGravityText;
  /// In whole numbers from 0 to 3.
  Ref<Slider> weaponType;
  std::vector<Ref<SceneObject>> boosterSelection;
  Ref<Toggle> floatDamage;
  Ref<Slider> aiDif;
};

}  // namespace driftshot
