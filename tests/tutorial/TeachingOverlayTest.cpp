/*
 * Tests the overlay that leads a player through tutorial steps. The fixture opens it over the main
 * menu of the running game, and its tests play steps, let frames pass and check a log of starts
 * and ends or the widgets' places. The plain tests further down give the layout functions
 * hand-made rectangles: the margins of the hole, the corner of the guide and the side of the
 * label. The last one asks which steps go on at a tap anywhere.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Ui.hpp"
#include "engine/ui/UiSystem.hpp"
#include "support/GameTest.hpp"
#include "tutorial/overlay/Backdrops.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"
#include "tutorial/overlay/TutorialSpeech.hpp"

namespace driftshot {
namespace {

using GameExtensions::AnchorPresets;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{960.f, 540.f};

class TeachingOverlayTest : public GameTest {
 protected:
  TeachingOverlayTest() {
    // This and the previous scene are set before SkipTo, so that the menu finds them when it is
    // set up.
    Player().UserVars.AfterTutorialHandsFinished = true;
    LoadSceneManager::Instance().SetPreviousScene(Scenes::PlayerVSAI);
    SkipTo(Scenes::MainMenu);
    RunFor(0.5f);
    m_Overlay = MessageTeachingFocus::Open(Templates().MessageTeacheingFocus);
  }

  /// A step that notes its start and its end.
  TutorialData Noted(const std::string& name, TutorialData step = {}) {
    // The name is copied into the callback, which runs after Noted has returned. Callbacks that
    // the step brought along are replaced. The end is logged without a name, so its place in the
    // log tells which step it belongs to.
    step.OnStart = [=, this] { m_Log.push_back(name); };
    step.OnFinish = [=, this](CompleteState state) {
      m_Log.push_back(state == CompleteState::Skipped ? "skipped" : "done");
    };
    return step;
  }

  static Ref<SceneObject> Target(const Place& place) {
    return Ui("Target", place.Size(200, 100)).Spawn({.parent = PopUps().Object()});
  }

  Ref<MessageTeachingFocus> m_Overlay;
  std::vector<std::string> m_Log;
};

TEST_F(TeachingOverlayTest, OneLongPressEndsOneStepOnce) {
  const TutorialData anyTouch{.tutorialTransparencyData = Backdrops::TapAnywhere(0.4f), .Delay = 0.3f};
  m_Overlay->ShowSteps({Noted("first", anyTouch), Noted("second", anyTouch)});
  // The first tap falls in the 0.3 seconds of delay, the second, some 0.4 seconds later, in the
  // fade.
  for (int i = 0; i < 2; ++i) {
    Tap(kMiddle);
    RunFor(0.4f);
  }
  EXPECT_THAT(m_Log, ElementsAre("first")) << "neither the delay nor the fade takes a tap";

  // Pressed and not released: this one press ends the first step, and although it is held far past
  // the second step's delay, it does not end that one too.
  Send({.kind = InputEvent::Kind::PointerPress, .position = kMiddle});
  RunFor(2.f);
  EXPECT_THAT(m_Log, ElementsAre("first", "done", "second"));
}

TEST_F(TeachingOverlayTest, SkipEndsTheWholeChain) {
  // These calls build up the overlay's own tutorialData, which is then handed over as the first
  // step.
  m_Overlay->AddSpeechData("Hello", SpeechAnchor::UpperLeft, 99, 800).AddButtonData({DefaultButtonsType::Skip});
  m_Overlay->ShowSteps({Noted("first", m_Overlay->tutorialData), Noted("second")});
  RunFor(1.f);
  Tap("Button2");
  RunFor(1.f);
  EXPECT_THAT(m_Log, ElementsAre("first", "skipped"));
  EXPECT_FALSE(m_Overlay);
}

TEST_F(TeachingOverlayTest, AStepThatWaitsForANoticeIgnoresTaps) {
  m_Overlay->SetData(Noted("step", {.tutorialTransparencyData = Backdrops::PassThrough, .Event = "Ping"}));
  RunFor(1.f);
  Tap(kMiddle);
  EXPECT_THAT(m_Log, ElementsAre("step"));
  // The second notice finds the step over and must not finish it twice. No frame runs before the
  // check, so the end has to be logged within TriggerEvent.
  for (int i = 0; i < 2; ++i) Game().Eventmanager->TriggerEvent("Ping");
  EXPECT_THAT(m_Log, ElementsAre("step", "done"));
}

TEST_F(TeachingOverlayTest, AnOverlayThatIsClosedDuringTheDelayShowsNothing) {
  m_Overlay->SetData(Noted("step", {.Delay = 0.1f}));
  // Closing takes 0.2 seconds and the delay 0.1, so the delay runs out while the overlay is still
  // closing.
  PopUps().FastHide(m_Overlay, 0.2f);
  RunFor(1.f);
  EXPECT_THAT(m_Log, IsEmpty());
}

TEST_F(TeachingOverlayTest, OnlyTheHoleTakesTheTap) {
  m_Overlay->SetData(
      Noted("step", {.focusData = {{.targetTrans = Target(Centre()), .fingerAligment = AnchorPresets::BottomCenter}}}));
  RunFor(1.5f);
  // The target of 200 by 100 gets 100 more on both axes, 50 on a side, so the hole reaches 150 to
  // the left and right of the middle.
  EXPECT_EQ(m_Overlay->focusRect->Size(), Vec2(300, 200));
  EXPECT_EQ(m_Overlay->MessageRect->Pivot(), Vec2(0.5f, 0.f));
  EXPECT_EQ(m_Overlay->FingerPointer->Object().LocalAngle(), -90.f);

  // This is 10 units outside the hole. The next tap is 10 inside, yet beyond the target's own 100,
  // so the margin belongs to the hole.
  Tap(kMiddle + Vec2(160, 0));
  EXPECT_THAT(m_Log, ElementsAre("step"));
  Tap(kMiddle + Vec2(140, 0));
  EXPECT_THAT(m_Log, ElementsAre("step", "done"));
}

TEST_F(TeachingOverlayTest, TheFingerKeepsToTheScreen) {
  m_Overlay->SetData(
      {.focusData = {{.targetTrans = Target(BottomLeft()), .fingerAligment = AnchorPresets::BottomLeft}}});
  RunFor(1.f);
  // A target in the bottom left corner has no room for the finger there, so it goes to the
  // opposite corner.
  EXPECT_EQ(m_Overlay->FingerPointer->AnchorMin(), Vec2(1.f));
}

TEST_F(TeachingOverlayTest, TheGuideStandsClearOfTheHole) {
  const TutorialSpeechData guide{.Speechtext = "Look here", .childAligment = SpeechAnchor::UpperLeft};
  m_Overlay->SetData({.speechData = guide, .focusData = {{.targetTrans = Target(TopLeft(40, -300))}}});
  RunFor(1.f);
  EXPECT_EQ(m_Overlay->ActiveTutorialData.speechData->childAligment, SpeechAnchor::LowerLeft);
}

TEST_F(TeachingOverlayTest, TheGuideLeavesTheTopBarInSightAlsoBehindADarkBackdrop) {
  const TutorialSpeechData guide{.Speechtext = "Look here", .childAligment = SpeechAnchor::UpperLeft};
  m_Overlay->SetData({.speechData = guide, .tutorialTransparencyData = Backdrops::TapAnywhere(0.9f)});
  RunFor(1.f);
  const TutorialSpeech& speech = *m_Overlay->tutorialSpeechScript;
  const RectTransform& screen = *m_Overlay->Object().Get<RectTransform>();
  // TopBarRoom is in canvas units and has to be scaled before it is compared with world bounds.
  const float perUnit = screen.WorldBounds().Size().y / screen.Size().y;
  const float barFoot = screen.WorldBounds().max.y - speech.TopBarRoom * perUnit;
  EXPECT_LE(speech.Speechtext->Rectangle().WorldBounds().max.y, barFoot);
}

TEST_F(TeachingOverlayTest, TheGuideLeavesInSightWhatMustBeSeen) {
  const TutorialSpeechData guide{.Speechtext = "Pull back and let go, just like before."};
  const TutorialSpeech& speech = *m_Overlay->tutorialSpeechScript;
  const Affine toPixels = PixelsToWorld().Inverse();
  m_Overlay->SetData({.speechData = guide});
  RunFor(1.f);
  // Measured while nothing has to stay in sight, so the spots below are counted from the bubble's
  // usual place.
  const Rect bubble{toPixels.Point(speech.BubbleBounds().min), toPixels.Point(speech.BubbleBounds().max)};
  // A spot that far along the bubble in its usual place, or well below it.
  const auto spot = [&](float along, float down = 0.f) {
    return Rect::Around({Lerp(bubble.min.x, bubble.max.x, along), bubble.Centre().y - down}, Vec2(40.f));
  };

  struct Case {
    Rect sight;
    SpeechAnchor anchor;
    bool narrowed;
    bool covered = false;
  };
  // The spot well below asks for no change. Near the left end narrowing cannot help, so the guide
  // changes sides, while near the right end a narrower bubble on the same side will do.
  const Case cases[] = {
      {spot(0.5f, 400.f), SpeechAnchor::UpperLeft, false},
      {spot(0.05f), SpeechAnchor::UpperRight, false},
      {spot(0.9f), SpeechAnchor::UpperLeft, true},
      // Narrowed as far as that, it would be too thin to read.
      {spot(0.4f), SpeechAnchor::UpperLeft, false, true},
  };
  for (const auto& [sight, anchor, narrowed, covered] : cases) {
    // Keep adds to what is there, so the spot of the previous case has to go first.
    m_Overlay->KeepInSight = {};
    m_Overlay->KeepInSight.Keep([sight] { return std::optional(BoundsOf(PixelsToWorld(), sight)); });
    m_Overlay->SetData({.speechData = guide});
    RunFor(1.f);
    const TutorialSpeechData& shown = *m_Overlay->ActiveTutorialData.speechData;
    EXPECT_EQ(shown.childAligment, anchor);
    EXPECT_EQ(shown.Prefered_Width < TutorialSpeechData::kUsualWidth, narrowed);
    EXPECT_GE(shown.Prefered_Width, TutorialSpeechData::kLeastWidth);
    const Rect world{PixelsToWorld().Point(sight.min), PixelsToWorld().Point(sight.max)};
    EXPECT_EQ(speech.BubbleBounds().Overlaps(world), covered);
    EXPECT_FALSE(speech.AvatarBounds().Overlaps(world));
  }
}

TEST_F(TeachingOverlayTest, TheGuideMakesRoomForWhatComesIntoViewLater) {
  const TutorialSpeechData guide{.Speechtext = "Splendid!", .childAligment = SpeechAnchor::UpperLeft};
  const TutorialSpeech& speech = *m_Overlay->tutorialSpeechScript;
  std::optional<Rect> line;
  // The callback reads line by reference, so a later change reaches the overlay without another
  // SetData. While line is empty there is nothing to avoid.
  m_Overlay->KeepInSight.Keep([&line] { return line; });
  m_Overlay->SetData({.speechData = guide});
  RunFor(1.f);
  EXPECT_EQ(m_Overlay->ActiveTutorialData.speechData->childAligment, SpeechAnchor::UpperLeft);

  // A line pops up under the guide's picture.
  line = Rect::Around(speech.AvatarBounds().Centre(), 0.2f * speech.AvatarBounds().Size());
  RunFor(0.5f);
  EXPECT_EQ(m_Overlay->ActiveTutorialData.speechData->childAligment, SpeechAnchor::UpperRight);
  EXPECT_FALSE(speech.AvatarBounds().Overlaps(*line));
  EXPECT_FALSE(speech.BubbleBounds().Overlaps(*line));

  // It slides away, and the next pops up where the guide stands now.
  line.reset();
  RunFor(0.5f);
  // Taken from where the picture stands now, on the right, so the guide has to go back.
  line = Rect::Around(speech.AvatarBounds().Centre(), 0.2f * speech.AvatarBounds().Size());
  RunFor(0.5f);
  EXPECT_EQ(m_Overlay->ActiveTutorialData.speechData->childAligment, SpeechAnchor::UpperLeft);
  EXPECT_FALSE(speech.AvatarBounds().Overlaps(*line));
  EXPECT_FALSE(speech.BubbleBounds().Overlaps(*line));
}

TEST(HoleMargins, KeepTheHoleOnTheScreenAndOnItsTarget) {
  const Rect screen{{-960.f, -540.f}, {960.f, 540.f}};
  const struct {
    Rect target;
    Vec2 margins;
  } cases[] = {
      {Rect::Around({0, 0}, {300, 200}), Vec2(100.f)},
      {Rect::Around({890, 0}, {100, 100}), {40.f, 100.f}},
      {Rect::Around({-900, 500}, {100, 60}), {20.f, 20.f}},
      {Rect::Around({1000, 0}, {100, 100}), {0.f, 100.f}},
  };
  // A margin is the sum of both sides, limited by the nearer edge of the screen. The target at 890
  // ends at 940, 20 short of the edge, which gives 2 * 20 = 40 across and leaves the full 100 in
  // height. One that reaches past the edge gets 0.
  for (const auto& [target, margins] : cases) EXPECT_EQ(MarginsOnScreen(target, 100.f, screen), margins);
}

TEST(HoleMargins, ShowNothingOfTheNeighbours) {
  // A card of 200 by 100 in a grid with gaps of 26, of which the hole leaves 6 clear.
  const Rect card = Rect::Around({0, 0}, {200, 100});
  const struct {
    Rect neighbour;
    float swell;
    Vec2 margins;
  } cases[] = {
      {Rect::Around({226, 0}, {200, 100}), 1.f, {40.f, 100.f}},
      {Rect::Around({0, -126}, {200, 100}), 1.f, {100.f, 40.f}},
      {Rect::Around({0, -126}, {200, 100}), 1.05f, {100.f, (100.f + 40.f) / 1.05f - 100.f}},
      {Rect::Around({226, 126}, {200, 100}), 1.f, {100.f, 40.f}},
      {Rect::Around({400, 0}, {200, 100}), 1.f, Vec2(100.f)},
      {Rect::Around({0, 0}, {1000, 1000}), 1.f, Vec2(100.f)},
  };
  // A gap of 26 less 6 leaves 20 on a side, hence 40. A swell enlarges the whole hole, so its
  // height of 140 is divided first: 140 / 1.05 - 100 is about 33.3. For a diagonal neighbour it is
  // enough to cut one axis, and a rectangle around the card is ignored.
  for (const auto& [neighbour, swell, margins] : cases) {
    const Vec2 given = MarginsClearOf(card, Vec2(100.f), std::span(&neighbour, 1), swell);
    EXPECT_NEAR(given.x, margins.x, 0.01f);
    EXPECT_NEAR(given.y, margins.y, 0.01f);
  }
}

TEST(GuideCorner, MovesAcrossOnlyWhenThatClearsTheHole) {
  const Rect screen{{-960.f, -540.f}, {960.f, 540.f}};
  const Vec2 speech{1300.f, 400.f};
  const struct {
    Rect hole;
    SpeechAnchor asked, given;
  } cases[] = {
      {Rect::Around({-700, 400}, {300, 200}), SpeechAnchor::UpperLeft, SpeechAnchor::LowerLeft},
      {Rect::Around({700, -400}, {300, 200}), SpeechAnchor::LowerRight, SpeechAnchor::UpperRight},
      {Rect::Around({700, 400}, {200, 200}), SpeechAnchor::UpperLeft, SpeechAnchor::UpperLeft},
      {Rect::Around({0, 0}, {300, 1000}), SpeechAnchor::UpperLeft, SpeechAnchor::UpperLeft},
      {Rect::Around({-700, 0}, {300, 200}), SpeechAnchor::MiddleLeft, SpeechAnchor::MiddleLeft},
  };
  // Flush in the upper left corner, the speech spans -960 to 340 across and 140 to 540 in height.
  // The first hole lies in that area, and the lower corner is free of it. The hole at 700 begins
  // at 600 and is clear already, the tall one would be covered from below as well, and a middle
  // anchor has no opposite.
  for (const auto& [hole, asked, given] : cases) EXPECT_EQ(AnchorClearOf(hole, asked, speech, screen), given);
}

TEST(HoleLabel, TakesTheFirstSideThatCoversNothingElseTheLeastMove) {
  const Rect screen{{-960.f, -540.f}, {960.f, 540.f}};
  const Vec2 label{240.f, 60.f};
  // A card in a grid, with the tabs above it and the next cards below and beside it, each 20 away; and the way of a
  // drag that leaves it to the left.
  const Rect hole = Rect::Around({500.f, 200.f}, {200.f, 100.f});
  const Rect tabs{{hole.min.x, hole.max.y + 20.f}, {hole.max.x + 400.f, hole.max.y + 120.f}};
  const Rect below{{hole.min.x, hole.min.y - 120.f}, {hole.max.x, hole.min.y - 20.f}};
  const Rect beside{{hole.max.x + 20.f, hole.min.y}, {hole.max.x + 220.f, hole.max.y}};
  const Rect drag{{-700.f, 180.f}, {500.f, 220.f}};
  const Rect atLeftEdge = Rect::Around({-800.f, 0.f}, {200.f, 100.f});
  const struct {
    Rect hole;
    std::vector<Rect> kept;
    AnchorPresets preferred;
    LabelSpot expected;
  } cases[] = {
      {hole, {}, AnchorPresets::TopCenter, {AnchorPresets::TopCenter}},
      {hole, {tabs}, AnchorPresets::TopCenter, {AnchorPresets::BottomCenter}},
      {hole, {tabs, below}, AnchorPresets::TopCenter, {AnchorPresets::MiddleRight}},
      {hole, {tabs, below, beside}, AnchorPresets::TopCenter, {AnchorPresets::MiddleLeft}},
      // Every side is taken, and the corner above on the left only touches the tabs: it moves just past them.
      {hole, {tabs, below, beside, drag}, AnchorPresets::TopCenter, {AnchorPresets::TopLeft, {-4.f, 0.f}}},
      // What the hole shows, and what holds it, it covers anyway.
      {hole, {hole, Rect{screen.min, screen.max}}, AnchorPresets::TopCenter, {AnchorPresets::TopCenter}},
      // Kept on the screen on the left, the label would lie on its hole.
      {atLeftEdge, {}, AnchorPresets::MiddleLeft, {AnchorPresets::MiddleRight}},
  };
  // With the top preferred, the bottom, the right and the left follow in turn as more rectangles
  // block the way. The hole at the left edge has 60 units beside it, too few for a label of 240,
  // so even the preferred side gives way.
  for (const auto& [around, kept, preferred, expected] : cases) {
    const LabelSpot spot = LabelSpotClearOf(around, preferred, label, kept, screen, std::nullopt);
    EXPECT_EQ(spot.side, expected.side) << kept.size() << " kept";
    EXPECT_NEAR(spot.offset.x, expected.offset.x, 0.01f) << kept.size() << " kept";
    EXPECT_NEAR(spot.offset.y, expected.offset.y, 0.01f) << kept.size() << " kept";
  }
}

TEST(GuideLine, SaysATapGoesOnOnlyWhenAnyTapDoes) {
  const TutorialTransparencyData blind{.alpha = 0.f, .Interactable = false};
  const struct {
    TutorialData step;
    bool hinted;
  } cases[] = {
      {{.tutorialTransparencyData = Backdrops::TapToContinue}, true},
      {{}, true},
      {{.tutorialTransparencyData = Backdrops::TapAnywhere(0.4f)}, true},
      {{.tutorialTransparencyData = Backdrops::PassThrough}, false},
      {{.tutorialTransparencyData = Backdrops::BeginsTheAim}, false},
      {{.tutorialTransparencyData = blind}, false},
      {{.focusData = TutorialFocusData{}}, false},
      {{.buttonData = TutorialButtonData{}}, false},
  };
  // A step without settings waits for a tap anywhere, and a focus or a button is enough to change
  // that.
  for (const auto& [step, hinted] : cases) EXPECT_EQ(WaitsForAnyTap(step), hinted);
}

}  // namespace
}  // namespace driftshot
