/*
 * Drives the tutorial's parts, both inside a running match and as single widgets spawned on their
 * own. Callbacks append words to a shared log, and tests compare the whole log, so a missing,
 * doubled or misplaced call fails. Time moves only when a test runs it on, which lets a check land
 * in the middle of a wait or a page turn. The comic tests also measure overdraw and compare
 * textures, since a page can look right and still cost too much to paint.
 */
#include <set>

#include <gmock/gmock.h>

#include "battle/BattleManager.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "scenes/templates/tutorial/TutorialTemplates.hpp"
#include "support/GameTest.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "tutorial/comic/MessageComicStory.hpp"
#include "tutorial/widgets/InGameTutorialCanvas.hpp"
#include "tutorial/widgets/UI_DragTutorial.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;

class TutorialPartsTest : public GameTest {
 protected:
  // Copies the word into the callback but keeps a pointer to the fixture, so the list may outlive
  // this call but not the test.
  EventList Noting(std::string what) {
    return {[=, this] { m_Log.push_back(what); }};
  }

  // The story flag has to be set before the run begins, since the run goes on until the match
  // scene is reached.
  static MainTutorialManager& StartTutorial() {
    Game().GameConstants.Tutorial.SkipStory = true;
    RunUntil(Scenes::PlayerVSAI);
    return MainTutorialManager::Instance();
  }

  std::vector<std::string> m_Log;
};

TEST_F(TutorialPartsTest, TheAimLessonResumesAtTheShotThatMustHit) {
  const auto& tasks = StartTutorial()._TutorialTask;
  EXPECT_TRUE(tasks.at(MainTutorialManager::kTaskAfterAimLesson).MustHitOpponent);
  EXPECT_TRUE(tasks.at(MainTutorialManager::kTaskAfterAimLesson - 1).CompleteOnShot);
}

TEST_F(TutorialPartsTest, TheRunnerHonoursWaitsAndTapsAndStaysInItsList) {
  MainTutorialManager& runner = StartTutorial();
  // One task of each sort: a wait of one second, a tap, and a duration left at its default.
  runner._TutorialTask = {
      {._TaskDuration = {.UseDuration = true, .Duration = 1.f, .WaitUntilEnd = true}},
      {._TaskTap = {.UseTap = true}},
      {._TaskDuration = {.UseDuration = true}, ._OnTaskComplete = {.OnStepCompleted = Noting("end")}},
  };
  runner.RevertStep();
  // Neither call may move the index: nothing comes before the first task, and WaitUntilEnd holds
  // it until its second is up.
  runner.StepCompleted();
  EXPECT_EQ(runner.GetCurrentTaskIndex(), 0);
  RunFor(2.f);
  EXPECT_EQ(runner.GetCurrentTaskIndex(), 1);
  Tap(Vec2(900.f, 500.f));
  RunFor(1.f);
  // The last task has completed, yet the index stays at 2 and does not run on to 3, past the end
  // of the list.
  EXPECT_EQ(runner.GetCurrentTaskIndex(), 2);
  EXPECT_THAT(m_Log, ElementsAre("end"));
}

TEST_F(TutorialPartsTest, TheRunnerIsDeafInOtherMatches) {
  SkipTo(Scenes::PlayerVSAI);
  MainTutorialManager::Instance().JumpTaskTo(1);
  MainTutorialManager::Instance().StepCompleted();
  EXPECT_EQ(MainTutorialManager::Instance().GetCurrentTaskIndex(), 0);
}

TEST_F(TutorialPartsTest, ComicsFollowOneAnotherAndFinishOnceHoweverFastTheTaps) {
  SkipTo(Scenes::PlayerVSAI);
  const Ref<MessageComicStory> story = MessageComicStory::Open();
  // Two pages in the first comic and one in the second give three page notes, then a single
  // finish.
  story->Comics = {{.pages = {{}, {.Speech = true, .locaID = "Ahoy"}}}, {.ShowTitle = true, .pages = {{}}}};
  story->OnPageChanged.Add([this] { m_Log.push_back("page"); });
  story->SetData(0, true, [this] { m_Log.push_back("finish"); });
  // The reference turns false once the story is gone. The cap of 300 taps, 15 seconds in all, ends
  // the loop if it never goes.
  for (int taps = 0; story && taps < 300; ++taps) {
    Tap(Vec2(900.f, 500.f));
    RunFor(0.05f);
  }
  EXPECT_THAT(m_Log, ElementsAre("page", "page", "page", "finish"));
}

TEST_F(TutorialPartsTest, APageTurnsOverAStillOfTheOneThatGoesAndPaintsLittleMoreThanOnePage) {
  SkipTo(Scenes::MainMenu);
  Service<Window>().OpenOffscreen({320, 180});
  const Ref<MessageComicStory> story = MessageComicStory::Open();
  std::vector<Page> pages = OpeningStory().pages;
  pages.resize(2);
  // Keeps only the paper and the panels, so that nothing else on a page adds to the overdraw.
  for (Page& page : pages) page = {.page = Sprite("SpriteBase/Comic/Paper"), .panels = page.panels};
  story->Comics = {{.pages = pages}};
  story->SetData(0, false, {});
  // The capture has to come first, because the statistics describe the last drawing.
  const auto overdraw = [] {
    CaptureScreen();
    return LastDrawStatistics().overdraw;
  };
  RunFor(1.f);
  const float onePage = overdraw();
  // Gives the later limit its meaning: a second page painted in full would add more than 2, well
  // over the 1.5 allowed during the turn.
  ASSERT_GT(onePage, 2.f) << "A page of panels";

  Tap("PositiveButton");
  RunFor(0.35f);
  // The page that goes shows through the one that comes, as a single picture of itself.
  EXPECT_LT(overdraw(), onePage + 1.5f);
  RunFor(1.f);
  EXPECT_FALSE(story->Object().FindDescendant("BlurStill"))
      << "Once the turn is over, only the page that came is painted";
  EXPECT_LE(overdraw(), onePage + 0.5f);
}

TEST_F(TutorialPartsTest, TheComicsPanelsPaintFromTheComicsOwnAtlasAlone) {
  SkipTo(Scenes::MainMenu);
  // Sprites cut from one atlas share its texture, so comparing texture pointers tells whether they
  // belong together.
  const auto pageOf = [](const Sprite& sprite) { return sprite.GetData().texture.get(); };
  const Texture* comicPage = pageOf("SpriteBase/Comic/Paper");
  const Ref<SceneObject> stage = Build("Stage").Spawn();
  for (const Page& page : OpeningStory().pages) page.panels.Instantiate({.parent = stage});

  std::set<std::string> elsewhere;
  const auto check = [&](const Sprite& sprite) {
    if (sprite && pageOf(sprite) != comicPage) elsewhere.emplace(sprite.Path());
  };
  stage->ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& drawing) { check(drawing.GetSprite()); });
  stage->ForEachInChildren<Image>([&](Image& image) { check(image.GetSprite()); });
  EXPECT_THAT(elsewhere, testing::IsEmpty());
  // Without this, a stage on which nothing was spawned would pass the check above.
  EXPECT_GT(stage->GetAllInChildren<SpriteRenderer>().size(), 100u);
}

TEST_F(TutorialPartsTest, TheTaskPanelAnswersOnlyForItsCurrentTaskOnceThatIsTyped) {
  const auto panel = TaskPanel().Spawn()->Get<InGameTutorialCanvas>();
  panel->Tasks = {{.Message = "One", ._TaskButtons = {{"Old", Noting("old")}}},
                  {.Message = "Two",
                   .CompleteOnClick = true,
                   .OnCompleteEvent = Noting("next"),
                   ._TaskButtons = {{"New", Noting("new")}}}};
  panel->ShowTask(0);
  RunFor(0.2f);
  EXPECT_TRUE(panel->Tasks[0].IsComplete);

  panel->ShowTask(1);
  // Pressed before the message is typed out, so it must do nothing; otherwise "next" would come
  // first in the log.
  panel->NextButton();
  RunFor(0.2f);
  // The first button now serves the second task. A listener left over from the first would log
  // "old".
  panel->_Buttons[0]._Button->onClick.Invoke();
  panel->NextButton();
  EXPECT_THAT(m_Log, ElementsAre("new", "next"));
}

TEST_F(TutorialPartsTest, ADragExerciseJudgesOnlyTheGoalsThatItHas) {
  // The exercise is done in a match.
  UI_DragTutorial& drill =
      *Build("Drill").With<BattleManager>().With<UI_DragTutorial>().Spawn()->Get<UI_DragTutorial>();
  // The first task has only a strength goal and the second only an angle goal. So 0.5 fails and
  // 0.6 just passes whatever the angles 45 and -20 say, then 9 fails and 10 just passes whatever
  // the strength.
  drill._DragTasks = {{.OnFailEvent = Noting("weak"), .OnCompleteEvent = Noting("strong"), .OnCompleteTarget = 0.6f},
                      {.OnFailEvent = Noting("low"), .OnCompleteEvent = Noting("high"), .OnCompleteAngleTarget = 10.f}};
  for (const Vec2 release : {Vec2(0.5f, 45.f), Vec2(0.6f, -20.f), Vec2(1.f, 9.f), Vec2(0.f, 10.f)})
    drill.AimDragDestroyed(release.x, release.y);
  EXPECT_THAT(m_Log, ElementsAre("weak", "strong", "low", "high"));
  EXPECT_EQ(drill.DragTaskIndex, 1);
}

}  // namespace
}  // namespace driftshot
