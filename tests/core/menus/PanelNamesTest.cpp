#include "home/HomeScreenMenu.hpp"
#include "home/profile/MessagePlayerProfile.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"
#include "support/GameTest.hpp"
#include "windows/rewards/MessageLevelUp.hpp"

namespace driftshot {
namespace {

/// Every panel and window finds its widgets by the names that its layout shares with it, and one that the layout
/// lacks is an error that fails a test. So setting each of them up once, as the game does, resolves every name.
class PanelNamesTest : public GameTest {
 protected:
  PanelNamesTest() {
    RunFrames(2);
    Player().UserVars.AfterTutorialHandsFinished = true;
  }
};

TEST_F(PanelNamesTest, EveryPanelAndWindowFindsEveryWidgetThatItBinds) {
  // The home screen's panels, its top bar and its settings bind as the home screen is made.
  SkipTo(Scenes::MainMenu);
  // A window waits while another is open, so each goes before the next.
  const auto showAlone = [](auto window, const auto& setUp) {
    setUp(*window);
    RunFrames(30);
    PopUps().CloseLastPopUp();
    RunFrames(30);
  };
  showAlone(PopUps().ShowSimple<MessageLevelUp>(Templates().MessageLevelUp),
            [](MessageLevelUp& levelUp) { levelUp.SetData(0.f); });
  // The profile's page of a player binds as the profile is given its data.
  showAlone(PopUps().Show<MessagePlayerProfile>(Templates().MessagePlayerProfile), [](MessagePlayerProfile& profile) {
    profile.SetData({});
    RunFrames(30);
    profile.OpenLevelStepPanel();
    RunFrames(2);
    PopUps().CloseLastPopUp();
  });
  // The raft preview binds as it starts, the missions window as it is opened.
  RaftPreviewPanel().Spawn();
  HomeScreenMenu::Current().InitialiseHomeScreenMissionsComponent();
  RunFrames(20);

  // The match's controls, top bar, settings and last screen bind as the match is made.
  SkipTo(Scenes::PlayerVSAI);
  RunFrames(2);
}

}  // namespace
}  // namespace driftshot
