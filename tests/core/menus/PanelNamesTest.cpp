#include <functional>
#include <span>

#include "battle/screen/BattleTopBarNames.hpp"
#include "battle/screen/ControlsNames.hpp"
#include "battle/screen/MatchEndNames.hpp"
#include "core/menus/SettingsNames.hpp"
#include "data/player/WorldMapManager.hpp"
#include "home/MainMenuNames.hpp"
#include "home/TopBarNames.hpp"
#include "home/arsenal/ArsenalNames.hpp"
#include "home/builder/RaftBuildNames.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using PanelNamesTest = InterfaceTest;

/// A panel's layout, and every name by which its behaviour finds a widget in it.
struct PanelNames {
  const char* panel;
  std::function<Builder()> layout;
  std::span<const char* const> bound;
};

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
  };
  for (const auto& [panel, layout, bound] : panels) {
    const Ref<SceneObject> built = Show(layout());
    for (const char* name : bound) EXPECT_TRUE(built->FindDescendant(name)) << panel << " has no " << name;
  }
}

}  // namespace
}  // namespace driftshot
