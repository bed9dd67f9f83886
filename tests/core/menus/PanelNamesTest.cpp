#include <functional>
#include <span>

#include "battle/screen/BattleTopBarNames.hpp"
#include "battle/screen/ControlsNames.hpp"
#include "battle/screen/MatchEndNames.hpp"
#include "core/menus/SettingsNames.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/WorldMapManager.hpp"
#include "home/MainMenuNames.hpp"
#include "home/TopBarNames.hpp"
#include "home/arsenal/ArsenalNames.hpp"
#include "home/builder/RaftBuildNames.hpp"
#include "home/profile/LevelStepNames.hpp"
#include "home/profile/PlayerInfoNames.hpp"
#include "raft/RaftPreviewNames.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/progress/ProgressTemplates.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"
#include "scenes/templates/rewards/RewardTemplates.hpp"
#include "support/InterfaceTest.hpp"
#include "windows/missions/MissionsNames.hpp"
#include "windows/rewards/LevelUpNames.hpp"

namespace driftshot {
namespace {

using PanelNamesTest = InterfaceTest;

/// A panel's layout, and every name by which its behaviour finds a widget in it.
struct PanelNames {
  const char* panel;
  std::function<Builder()> layout;
  std::span<const char* const> bound;
};

/// A layout of the profile's, which it keeps to itself.
Builder ProfileLayout(Template TemplateList::*layout) {
  TemplateList list;
  AddProfileTemplates(list);
  return (list.*layout).Make();
}

TEST_F(PanelNamesTest, EveryNameThatAPanelBindsIsInItsLayout) {
  // The home scene places it, and the play button asks it which world the player is in.
  Build("WorldMapManager").With<WorldMapManager>().Spawn();
  const PanelNames panels[] = {
      {"the home screen's settings", SettingsPanel, SettingsNames::kBoundAtHome},
      {"the match's settings", BattleSettingsPanel, SettingsNames::kBoundInAMatch},
      {"the home screen's main panel", MainPanel, MainMenuNames::kBound},
      {"the home screen's top bar", TopBarPanel, TopBarNames::kBound},
      {"the raft builder", RaftBuildPanel, RaftBuildNames::kBound},
      {"the arsenal", ArsenalPanel, ArsenalNames::kBound},
      {"the match's controls", BattleControlsPanel, ControlsNames::kBound},
      {"the match's top bar", BattleTopBarPanel, BattleTopBarNames::kBound},
      {"the match's last screen", MatchEndPanel, MatchEndNames::kBound},
      {"the missions window", MissionsWindow, MissionsNames::kBound},
      {"the level-up window", LevelUpWindow, LevelUpNames::kBound},
      {"the raft preview", RaftPreviewPanel, RaftPreviewNames::kBound},
      {"the profile's page of a player", [] { return ProfileLayout(&TemplateList::PlayerInfoWindow); },
       PlayerInfoNames::kBound},
      {"the profile's ladder of levels", [] { return ProfileLayout(&TemplateList::MessagePlayerLevelStep); },
       LevelStepNames::kBound},
  };
  for (const auto& [panel, layout, bound] : panels) {
    const Ref<SceneObject> built = Show(layout());
    for (const char* name : bound) EXPECT_TRUE(built->FindDescendant(name)) << panel << " has no " << name;
  }
}

}  // namespace
}  // namespace driftshot
