/*
 * Points the player at parts of the home screen, and in a few steps of a battle, by building
 * teaching steps and handing them to the overlay. A step joins a guide's line, a hole over a
 * target and often an action for its end; small helpers put together the recurring kinds. Show
 * opens the overlay from focusTemplate and passes it the steps in order, and the overlay calls the
 * actions back. Targets are looked up at the moment of the call, so the screen that holds them has
 * to be there already, even for a later or delayed step.
 */
#include "tutorial/TutorialFocusHelper.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/Button.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/arsenal/HomeScreenArsenalDressRoomComponent.hpp"
#include "home/builder/HomeScreenRaftBuildComponent.hpp"
#include "tutorial/comic/MessageComicStory.hpp"
#include "tutorial/overlay/Backdrops.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {
namespace {

using Side = GameExtensions::AnchorPresets;
using enum ChildAlignment;

// Added to the caller's own delay: a Delay of 0.3 makes the step wait 0.8.
constexpr float kPauseBeforeMissions = 0.5f;
/// In the order of the menu's entries.
constexpr std::array kMenuNames = {"RAFT", "ARSENAL", "LEADERBOARD", "SETTINGS"};

HomeScreenMainMenuComponent& MainPanel() { return HomeScreenMenu::Current().GetHomeScreenMainMenuComponent(); }
HomeScreenTopBarComponent& TopBar() { return HomeScreenMenu::Current().GetHomeScreenTopBarComponent(); }
// A missing rectangle becomes a null target, so the callers need no test of their own before they
// build a hole.
Ref<SceneObject> ObjectOf(Ref<RectTransform> rectangle) { return rectangle ? Ref(rectangle->Object()) : nullptr; }

/// The side names where a label would go, had the hole one.
TutorialFocusData Hole(Ref<RectTransform> target, Side label, Side finger = Side::None,
                       FollowTypes follow = FollowTypes::None) {
  return {.targetTrans = ObjectOf(target), .childAligment = label, .FollowType = follow, .fingerAligment = finger};
}

TutorialFocusData LabelledHole(Ref<RectTransform> target, Side label, Side finger = Side::None,
                               FollowTypes follow = FollowTypes::None) {
  TutorialFocusData hole = Hole(target, label, finger, follow);
  hole.MessageText = TapHereText();
  return hole;
}

/// The backdrop lets the touch through, so that the one which ends the step already begins the drag.
TutorialData DragLesson(std::string_view key, TutorialFocusData hole, const Template& hint, Action onFinish,
                        float delay) {
  // These two settings replace whatever the hole came with, so both drag lessons look alike.
  hole.Margins = 0.f;
  hole.highlightType = HiglightType::WhiteBright;
  TutorialData step{.speechData = GuideLine(key, Guides::Shipwright, LowerLeft),
                    .focusData = hole,
                    .tutorialTransparencyData = {{.alpha = 0.5f, .BlockRaycast = false, .CloseOnAnyClick = true}},
                    .OnFinish = Then(std::move(onFinish)),
                    .Delay = delay};
  // An empty template means no hint: the callers pass Template() when they were told to leave it
  // out.
  if (hint) step.templateData = TutorialTemplateData{hint, true};
  return step;
}

Action OrNoteAsShown(Action onFinish, std::string_view prefix) {
  // A caller's action replaces the note, so the stage is not recorded here when one is passed. The
  // lambda keeps a view of the prefix and runs later, so the prefix must outlive the step; the
  // string literals passed below do.
  return onFinish ? onFinish : [prefix] { Locate::Player().TutorialStageSetComplete(prefix, "DragPiece"); };
}

}  // namespace

void TutorialFocusHelper::OnStart() {
  // A template that is already set is kept, and a second call changes nothing, so Show can call
  // this before each overlay.
  if (!focusTemplate) focusTemplate = GameManager::Instance().Templates->MessageTeacheingFocus;
}

void TutorialFocusHelper::Show(std::initializer_list<TutorialData> steps, InSight keep) {
  // The main panel may ask for a step while the scene is still being set up.
  OnStart();
  MessageTeachingFocus& overlay = MessageTeachingFocus::Open(focusTemplate);
  // Set before ShowSteps, which may put the first step up at once.
  overlay.KeepInSight = std::move(keep);
  overlay.ShowSteps(steps);
}

void TutorialFocusHelper::ShowEditRaftButtonFocus(Action OnFinish, float Delay) {
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_RAFT", Guides::Skipper, UpperRight),
         .focusData =
             Hole(MainPanel().GetCostomizeRaftContainer(), Side::TopCenter, Side::BottomLeft, FollowTypes::Position),
         .OnFinish = Then(std::move(OnFinish)),
         .Delay = Delay}});
}

void TutorialFocusHelper::ShowArsenalFocus(Action OnFinish, float Delay) {
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_ARSENAL", Guides::Shipwright, UpperRight),
         .focusData = LabelledHole(MainPanel().GetArsenalContainer(), Side::TopCenter),
         .OnFinish = Then(std::move(OnFinish)),
         .Delay = Delay}});
}

void TutorialFocusHelper::ShowMissionsFocus(Action OnFinish, float Delay) {
  // The overlay is open during the pause too, or the player could leave the panel that it is about to point at.
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_MISSION", Guides::Shipwright, LowerLeft),
         .focusData = Hole(MainPanel().GetMissionContainer(), Side::MiddleLeft, Side::BottomLeft),
         .OnFinish = Then(std::move(OnFinish)),
         .Delay = kPauseBeforeMissions + Delay}});
}

// Two steps in a row: OnFinish runs after the menu button and OnFinish2 after the entry. The
// entry's hole follows its target, which can still be moving while the menu slides in.
void TutorialFocusHelper::ShowMenuButton(Action OnFinish, Action OnFinish2,
                                         HomeScreenTopBarComponent::SlideMenuItem menu,
                                         ChildAlignment /*speechBubleOrientation*/) {
  // Serves as index for the name and for the rectangle, so the enum, kMenuNames and the menu must
  // share one order. Entry 1 yields FOCUS_MAINMENU_ARSENAL, and a value outside 0 to 3 makes at()
  // throw.
  const int entry = static_cast<int>(menu);
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_MENU", Guides::Skipper, LowerLeft, 800),
         .focusData = Hole(TopBar().GetMenuButtonRect(), Side::BottomCenter, Side::BottomLeft),
         .OnFinish = Then(std::move(OnFinish))},
        {.speechData =
             GuideLine(fmt::format("FOCUS_MAINMENU_{}", kMenuNames.at(entry)), Guides::Skipper, LowerLeft, 700),
         .focusData = Hole(TopBar().GetMenuItemRect(entry), Side::BottomCenter, Side::None, FollowTypes::Position),
         .OnFinish = Then(std::move(OnFinish2))}});
}

void TutorialFocusHelper::ShowDailyLoginFocus(Ref<RectTransform> DayRect, Ref<RectTransform> ClaimButtonRect,
                                              Action OnFinish, float Delay) {
  // Ends the first step on any tap. That step has no action, so the claim hangs on the second one
  // alone.
  constexpr auto kBackdrop = Backdrops::TapAnywhere(0.8f);
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_DAILYLOGIN_0", Guides::Skipper, LowerRight, 400),
         .focusData = Hole(DayRect, Side::BottomCenter),
         .tutorialTransparencyData = kBackdrop,
         .Delay = Delay},
        // Only a tap on the button ends this one, which claims the gift.
        {.speechData = GuideLine("FOCUS_MAINMENU_DAILYLOGIN_1", Guides::Skipper, UpperRight, 400),
         .focusData = Hole(ClaimButtonRect, Side::MiddleLeft, Side::MiddleLeft),
         .OnFinish = Then(std::move(OnFinish))}});
}

// Sets up the drag lesson for the first item of a type. Unlike the raft's version it also gives
// the overlay the boosters to keep in sight.
void TutorialFocusHelper::ShowArsenalMenuItem(Action OnFinish, ItemType type, bool withTemplate, float Delay) {
  const HomeScreenArsenalDressRoomComponent& arsenal =
      HomeScreenMenu::Current().GetHomeScreenArsenalDressRoomComponent();
  // Without an item of this type the row is null; together with the child count test this leaves
  // the item null, and the hole then has no target. The hole goes over the row's first child and
  // not over the row.
  const Ref<SceneObject> row = ObjectOf(arsenal.GetFirstInventoryItem(type));
  const auto item = row && row->ChildCount() > 0 ? row->Child(0)->Get<RectTransform>() : nullptr;
  Show({DragLesson("FOCUS_ARSENALMENU_DRAG", LabelledHole(item, Side::TopCenter),
                   withTemplate ? TeachingPanelBooster : Template(), OrNoteAsShown(std::move(OnFinish), "ArsenalMenu_"),
                   Delay)},
       arsenal.BoostersInSight());
}

// Here the hole goes over the piece itself and carries no label. Without a caller's action the
// stage is noted under the prefix RaftMenu_, apart from the arsenal's.
void TutorialFocusHelper::ShowRaftMenuItem(Action OnFinish, ItemType type, bool withTemplate, float Delay) {
  const auto item = HomeScreenMenu::Current().GetHomeScreenRaftBuildComponent().GetFirstInventoryPiece(type);
  Show({DragLesson("FOCUS_RAFTMENU_DRAG", Hole(item, Side::TopCenter),
                   withTemplate ? TeachingPanelRaftPeace : Template(), OrNoteAsShown(std::move(OnFinish), "RaftMenu_"),
                   Delay)});
}

// Steps that the game does not take at present

void TutorialFocusHelper::ShowStory(int index, bool ShowAllComicsTogather) {
  MessageComicStory::Open().SetData(index, ShowAllComicsTogather, {});
}

// Uses the text and target of ShowEditRaftButtonFocus, but with a label and without an action at
// its end.
void TutorialFocusHelper::ShowEditButtonFocus() {
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_RAFT", Guides::Skipper, UpperRight, 600),
         .focusData = LabelledHole(MainPanel().GetCostomizeRaftContainer(), Side::TopCenter, Side::BottomLeft)}});
}

// The target is a pivot and not a rectangle of the menu, so the hole is given a size of its own,
// 100 by 100.
void TutorialFocusHelper::ShowTransform() {
  Show({{.speechData = {{Guides::Skipper,
                         "Explore more by opening the menu. You can find there everything that you want", LowerLeft}},
         .focusData = {{.targetTrans = HomeScreenMenu::Current()._RaftBuild.MainMenuRaftPivot,
                        .childAligment = Side::BottomCenter,
                        .CustomWidth = 100,
                        .CustomHeight = 100}}}});
}

void TutorialFocusHelper::ShowProfileFocus() {
  Show({{.speechData = {{Guides::Shipwright, "Here You can edit your profile and change your main Avatar", LowerRight}},
         .focusData = LabelledHole(TopBar().GetPersonInfoRect(), Side::BottomCenter)}});
}

void TutorialFocusHelper::ShowTopBarFocus() {
  Show({{.speechData = {{Guides::Skipper,
                         "Check your currency and experience through the Currency bar, you can access the store buy "
                         "tapping the bar",
                         LowerRight, 600}},
         .focusData = LabelledHole(TopBar().GetCurrenciesPanel(), Side::BottomCenter, Side::BottomCenter)}});
}

void TutorialFocusHelper::ShowMenuButton() {
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_MENU", Guides::Skipper, LowerLeft),
         .focusData = LabelledHole(TopBar().GetMenuButtonRect(), Side::BottomCenter)}});
}

// Opens without the pause that the overload with an action adds.
void TutorialFocusHelper::ShowMissionsFocus() {
  Show({{.speechData = GuideLine("FOCUS_MAINMENU_MISSION", Guides::CaptainBrine, LowerRight),
         .focusData = LabelledHole(MainPanel().GetMissionContainer(), Side::MiddleLeft, Side::MiddleLeft),
         .templateData = TutorialTemplateData{TeachingPanelBooster, true}}});
}

void TutorialFocusHelper::ContinueToEmojiSeq() {
  // Closes the panel that the first step opened and restarts the timer that its OnStart paused.
  // The sequence has to reach this action, or the round timer stays stopped.
  const Action playOn = [] {
    BattleManager::Instance().SetAttackState(true);
    BattleControls().SetupEmojiController(0);
    BattleControls().ShowEmojiPanel(false);
    UiManager::Instance().InGameMenu->PauseRoundTimer(false);
  };
  // The emoji button is fetched here, before the first step has opened its panel; its hole follows
  // the button to wherever the panel brings it.
  Show({{.speechData = {{Guides::Skipper, "Incredible shot! Time for emoji!"}},
         .focusData = LabelledHole(BattleControls().GetEmojiParentRect(), Side::TopCenter),
         .OnStart = [] { UiManager::Instance().InGameMenu->PauseRoundTimer(true); },
         .OnFinish = Then([] { BattleControls().ShowEmojiPanel(true); }),
         .Delay = 0.2f},
        {.speechData = {{Guides::Skipper, "Select the Emoji"}},
         .focusData = LabelledHole(BattleControls().GetFirstEmojiButton()->Rectangle(), Side::TopCenter, Side::None,
                                   FollowTypes::Position),
         .OnFinish = Then(playOn)}});
}

// Any tap ends this step, on the hole or beside it, and then onFinish runs. The margin of 200 lets
// the hole reach well past the rectangle.
void TutorialFocusHelper::ShowMatchEndSocialPoints(Action onFinish, Ref<RectTransform> rect) {
  Show({{.speechData = GuideLine("FOCUS_MATCHEND_SOCIAL_POINT"),
         .focusData = {{.targetTrans = ObjectOf(rect), .Breath = true, .Margins = 200.f}},
         .tutorialTransparencyData = Backdrops::TapAnywhere(0.9f),
         .OnFinish = Then(std::move(onFinish))}});
}

}  // namespace driftshot
