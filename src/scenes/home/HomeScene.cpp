#include "scenes/home/HomeScene.hpp"

#include "core/events/Cues.hpp"
#include "core/menus/BackButton.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "home/HomeScreenMenu.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"

namespace driftshot {
namespace {

constexpr float kCameraSize = 6.f;
constexpr float kCameraY = 2.2f;
constexpr float kDeckY = -0.28f;
/// At home the crew are the subject of the picture, and float nearer than in a battle.
constexpr float kRaftScale = 1.4f;

/// A window that is part of the scene, which the menu switches on and off. The caller adds its buttons.
Kit::Window Dialog(std::string name, const char* titleKey, const char* messageKey, Tone ribbon) {
  const Kit::Window dialog(std::move(name),
                           {.size = {1000, 560}, .title = Loc(titleKey), .ribbon = ribbon, .closeButton = false});
  dialog.root.Edit<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(1.f); }).Hidden();
  dialog.body.Child(Kit::Text("Message", Stretch(20, 10, 20, 150), Loc(messageKey), Kit::Body(44)));
  return dialog;
}

void OnPress(Ref<Button> button, const Action& action) {
  button->onClick.Add([button, action] {
    RaiseCue(button, Cues::OnButtonPressed);
    action();
  });
}

Builder CleanRaftDialog() {
  const Kit::Window dialog = Dialog("CleanRaftPanel", "HOME_ClearRaft", "HOME_ClearRaftQuestion", Tone::Red);
  Ref<Button> yes, no;
  dialog.body.Children({
      Kit::TextButton("NegativeButton", Bottom(-190, 0).Size(340, 124), Tone::Blue, Loc("GENERAL_No")).Into(no),
      Kit::TextButton("PositiveButton", Bottom(190, 0).Size(340, 124), Tone::Red, Loc("GENERAL_Yes")).Into(yes),
  });
  OnPress(yes, [] { HomeScreenMenu::Current().CleandRaft(); });
  for (const Ref<Button>& button : {no, dialog.overlay})
    OnPress(button, [] { HomeScreenMenu::Current().CloseCleandRaftPanel(); });
  return dialog.root;
}

Builder RaftWarningDialog() {
  const Kit::Window dialog =
      Dialog("NotEnoughCrewMembersPanel", "HOME_RaftNotReady", "HOME_RaftNotReadyReason", Tone::Gold);
  Ref<Button> ok;
  dialog.body.Child(Kit::TextButton("DismissButton", Bottom().Size(340, 124), Tone::Green, Loc("GENERAL_Ok")).Into(ok));
  for (const Ref<Button>& button : {ok, dialog.overlay})
    OnPress(button, [root = dialog.root.Object()] { root->SetActive(false); });
  return dialog.root;
}

Builder HomeMenu(Ref<SceneObject> raftPivot, Ref<SceneObject> mapAssetsPivot) {
  HomeScreenMenu::RaftBuild raft{.MainMenuRaftPivot = raftPivot};
  return Kit::ScreenCanvas("HomeScreenMenu", CanvasOrders::Menu)
      .Children({
          MainPanel(),
          RaftBuildPanel(),
          ArsenalPanel(),
          RankingPanel(),
          SettingsPanel(),
          TopBarPanel(),
          CleanRaftDialog().Into(raft.CleanRaftPanel),
          RaftWarningDialog().Into(raft.NotEnoughCrewMembersPanel),
          NotificationLine().Into(raft.NotificationPanel),
      })
      .With<BackButton>()
      .With<HomeScreenMenu>([&](HomeScreenMenu& menu) {
        menu._RaftBuild = raft;
        menu.MapAssetsPivot = mapAssetsPivot;
      });
}

}  // namespace

void BuildHomeScene(Scene& scene) {
  const Builder backdrop = HomeBackdrop();
  const Builder raftPivot = Build("MainMenuRaftPivot").At(0.f, kDeckY).Scale(kRaftScale);

  scene.Add(MainCamera(kCameraSize).At(0.f, kCameraY));
  scene.Add(CueSounds());
  scene.Add(PopUpCanvas());
  scene.Add(backdrop);
  scene.Add(Build("RaftStage").With<Kit::IdleMotion>({.sway = {0.f, 0.08f}, .period = 3.2f}).Child(raftPivot));
  scene.Add(GiftDeliveryLayer());
  scene.Add(HomeMenu(raftPivot.Object(), backdrop.Object()->FindChild("MapAssetsPivot")));
  scene.Add(ItemInfoLayer());
  scene.Add(FlyingCurrencyLayer());
  scene.Add(Guidance());
  scene.Add(SceneFader());
}

}  // namespace driftshot
