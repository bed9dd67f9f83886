/*
 * Checks how windows stack, queue, blur the scene behind them and pass on the player's answers.
 * The fixture starts from a home screen with nothing open. Tests open windows through PopUps(),
 * let them settle and then tap, press back or close. Callbacks made by Note each add one character
 * to m_Events, which thus shows which answers came, how often and in what order. Some tests also
 * swap the device driver or run a local server to control the connection and the pictures.
 */
#include <algorithm>

#include "core/menus/BackButton.hpp"
#include "core/menus/UIBlur.hpp"
#include "core/messages/MessageNotification.hpp"
#include "core/messages/MessageWaitForOpponentResponse.hpp"
#include "core/messages/MessageWithWaitFor.hpp"
#include "core/messages/MessageYesOrNo.hpp"
#include "engine/host/Device.hpp"
#include "engine/host/Window.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/World.hpp"
#include "support/GameTest.hpp"
#include "support/LoopbackServer.hpp"

namespace driftshot {
namespace {

// Seconds for a window to finish opening or closing. A check made sooner would meet it halfway.
constexpr float kSettle = 0.5f;

class PopUpTest : public GameTest {
 protected:
  /// A quiet home screen, whatever it would greet a player with.
  PopUpTest() {
    Player().UserVars.AfterTutorialHandsFinished = true;
    SkipTo(Scenes::MainMenu);
    // Closing one window may let another open, so this goes on until a whole settling time passes
    // with none.
    for (RunFor(kSettle); PopUps().AnyOpen(); RunFor(kSettle)) PopUps().CloseAllPopUps();
  }

  Action Note(char event) {
    return [this, event] { m_Events += event; };
  }

  Ref<MessageYesOrNo> Ask() {
    const auto question = PopUps().Show<MessageYesOrNo>(Templates().MessageYesOrNo_V2);
    question->SetData("Title", "Message", Note('y'), Note('n'), "No", "Yes");
    return question;
  }

  std::string m_Events;
};

TEST_F(PopUpTest, WindowsOpenAndCloseNewestFirstWhileTimeStandsStill) {
  // With game time stopped, windows can only move if their animations ignore the time scale.
  Time::SetScale(0.f);
  const auto first = Ask();
  const auto second = Ask();
  RunFor(kSettle);
  EXPECT_EQ(second->Object().Get<CanvasGroup>()->Alpha(), 1.f);
  EXPECT_EQ(second->Object().Get<RectTransform>()->AnchoredPosition().y, 0.f);
  // Both windows share a single blur.
  EXPECT_EQ(FindComponents<UIBlur>().size(), 1u);

  PressBack();
  RunFor(kSettle);
  // A reference turns false when its window is destroyed: the newer one went and the older stayed.
  EXPECT_TRUE(first && !second);
  PressBack();
  RunFor(kSettle);
  EXPECT_FALSE(PopUps().AnyOpen());
  EXPECT_FALSE(FindComponent<UIBlur>());
}

TEST_F(PopUpTest, ADoubleTapAnswersOnce) {
  const auto question = Ask();
  RunFor(kSettle);
  Tap(*question->PositiveButton);
  // Follows the first tap with no settling time between, and must not add a second y.
  Tap(*question->PositiveButton);
  EXPECT_EQ(m_Events, "y");
}

TEST_F(PopUpTest, QueuedActionsWaitForEachOthersWindowsAndEndWithTheScene) {
  PopUps().ShowQueue([&] { Ask(); });
  PopUps().ShowQueue([&] {
    m_Events += '1';
    Ask();
  });
  PopUps().ShowQueue(Note('2'));
  // The first action ran at once because nothing was open, so two of the three are waiting.
  EXPECT_EQ(PopUps().QueueCount(), 2);

  PopUps().CloseLastPopUp();
  RunFor(kSettle);
  // Action 1 opened a window of its own, which keeps action 2 waiting.
  EXPECT_EQ(m_Events, "1");
  EXPECT_TRUE(FindComponent<UIBlur>());

  // The change of scene takes the window away, but the queue is dropped with it, so 2 is never
  // heard.
  SkipTo(Scenes::PlayerVSAI);
  EXPECT_EQ(m_Events, "1");
}

TEST_F(PopUpTest, TheBlurSurvivesAQuickReopeningButNotAQuickClose) {
  Ask();
  RunFor(kSettle);
  PopUps().CloseLastPopUp();
  RunFrames(2);
  // Held across the reopening below, which relies on the same blur object being used again.
  const Image& backdrop = *FindComponent<UIBlur>()->Object().Get<Image>();
  const float handedOver = backdrop.Alpha();
  Ask();
  // The world must not flash through between the two windows.
  float faintest = handedOver;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    faintest = std::min(faintest, backdrop.Alpha());
  }
  EXPECT_GT(handedOver, 0.f);
  // The alpha never dipped below the value at which the old window handed over, so the new one
  // went on from there and did not start at zero.
  EXPECT_EQ(faintest, handedOver);
  RunFor(kSettle);
  EXPECT_EQ(backdrop.Alpha(), 1.f);

  Ask();
  // Closes the window before a single frame has run, when the blur has had no time to fade in.
  PopUps().CloseAllPopUps();
  RunFor(kSettle);
  EXPECT_FALSE(FindComponent<UIBlur>());
}

TEST_F(PopUpTest, AStillOfTheScreenStandsBelowTheBackdropOnlyWhileItFadesIn) {
  // A still needs a rendered screen to be taken from, so a small offscreen window is opened first.
  Service<Window>().OpenOffscreen({320, 180});
  // Looks for the still by place as well as by name: it must be the sibling just before the
  // backdrop, and so be drawn beneath it. A backdrop that is the first child has none before it,
  // hence the check of the index.
  const auto still = [] {
    const Ref<SceneObject> backdrop = FindComponent<UIBlur>()->Object();
    const Ref<SceneObject> before =
        backdrop->SiblingIndex() > 0 ? backdrop->Parent()->Children()[backdrop->SiblingIndex() - 1] : nullptr;
    return before && before->Name() == "BlurStill" ? before : nullptr;
  };
  Ask();
  RunFrames(1);
  ASSERT_TRUE(still());
  EXPECT_TRUE(still()->Get<Image>()->GetSprite().GetData().texture->opaque);
  RunFor(kSettle);
  EXPECT_FALSE(still());

  // Closed before the backdrop has faded in.
  PopUps().CloseAllPopUps();
  RunFor(kSettle);
  Ask();
  RunFrames(1);
  ASSERT_TRUE(still());
  PopUps().CloseAllPopUps();
  RunFrames(1);
  EXPECT_FALSE(still());
}

TEST_F(PopUpTest, ConfirmingTheExitQuestionSavesAndQuits) {
  // Changed in memory only, so it can survive the restart only if quitting saves it.
  Player().UserVars.SpecialShotScore = 77.f;
  PressBack();
  RunFor(kSettle);
  Tap(*FindComponent<MessageYesOrNo>()->PositiveButton);
  EXPECT_TRUE(Service<Device>().IsQuitRequested());

  Restart();
  EXPECT_EQ(Player().UserVars.SpecialShotScore, 77.f);
}

TEST_F(PopUpTest, InBattleTheBackKeyAsksBeforeGivingUp) {
  SkipTo(Scenes::PlayerVSAI);
  FindComponent<BackButton>()->SetData(Note('y'), Note('n'));
  // The first press opens the question, the second closes it as a no, and the third opens it again
  // for the tap on yes. That gives ny.
  for (int press = 0; press < 3; ++press) {
    PressBack();
    RunFor(kSettle);
  }
  const auto question = FindComponent<MessageYesOrNo>();
  EXPECT_EQ(question->TitleTextUI->Text(), "Give Up");
  Tap(*question->PositiveButton);
  EXPECT_EQ(m_Events, "ny");
}

TEST_F(PopUpTest, ARematchIsGrantedOrRefusedButNeverAfterItWasCalledOff) {
  // Returns shortly before the answer is due. The caller can still call the request off, or wait
  // another half second for the answer.
  const auto request = [&] {
    const auto wait =
        PopUps().Show<MessageWaitForOpponentResponse>(Templates().MessageWaitForOpponentResponse, {}, false);
    wait->SetData(Note('y'), Note('n'));
    RunFor(4.95f);
    return wait;
  };

  for (int round = 0; round < 6; ++round) {
    request()->OverlayButton->onClick.Invoke();
    // Runs past the moment at which the answer would have come, so one that was not cancelled
    // would leave its letter.
    RunFor(kSettle);
  }
  EXPECT_EQ(m_Events, "");

  for (int round = 0; round < 8; ++round) {
    const auto wait = request();
    RunFor(kSettle);
    // The window may have closed by itself once the answer came. If it is still there, its button
    // has to be tapped.
    if (wait) Tap(*wait->ActionButton);
    RunFor(kSettle);
  }
  // Eight rounds must bring one answer each, with both kinds among them.
  EXPECT_THAT(m_Events, testing::AllOf(testing::SizeIs(8), testing::Contains('y'), testing::Contains('n')));
}

TEST_F(PopUpTest, TheRetryMessageOnlyClosesOnceThereIsAConnection) {
  struct Offline : DeviceDriver {
    bool IsInternetReachable() override { return false; }
  };
  Service<Device>().SetDriver(std::make_unique<Offline>());
  Game().ShowMessageUIPrefabHandler("Title", "Message", "", "", Note('y'), Note('n'), "Retry");
  const auto retry = FindComponent<MessageWithWaitFor>();
  RunFor(kSettle);
  Tap(*retry->ActionButton);
  EXPECT_TRUE(retry->WaitForOpponent->Object().IsActive());
  // Longer than a successful check takes below, so a window that ignored the missing connection
  // would have closed by now.
  RunFor(4.f);

  Service<Device>().SetDriver(std::make_unique<DeviceDriver>());
  Tap(*retry->ActionButton);
  // With a connection the answer comes between 3.4 s and 3.9 s after the tap. The empty list also
  // shows that the attempt without one answered nothing.
  RunFor(3.4f);
  EXPECT_EQ(m_Events, "");
  RunFor(kSettle);
  EXPECT_EQ(m_Events, "y");
  EXPECT_FALSE(retry);
}

TEST_F(PopUpTest, ANotificationShowsItsPictureOrHidesTheFrame) {
  // Unknown paths get a reply too, so the bad case is a picture that arrives but cannot be
  // decoded.
  const LoopbackServer server([](const LoopbackServer::Request& request) {
    return LoopbackServer::Reply{.body =
                                     request.target == "/good" ? EncodePng(Pixels::Filled({3, 2}, kWhite)) : "junk"};
  });
  const auto imageFrom = [&](const std::string& url) {
    const auto news = PopUps().Show<MessageNotification>(Templates().MessageNotification);
    news->SetData("Title", "Message", url);
    // The download has to be complete before the frames in which the picture is put in place.
    FinishRequests(Service<HttpClient>());
    RunFrames(2);
    return news->MessageImage;
  };

  EXPECT_EQ(imageFrom(server.Url() + "good")->GetSprite().Size(), Vec2(3, 2));
  EXPECT_FALSE(imageFrom(server.Url() + "bad")->Object().IsActive());
  // An address of a local file ends like a broken picture, with the frame hidden.
  EXPECT_FALSE(imageFrom("file:///etc/passwd")->Object().IsActive());
}

}  // namespace
}  // namespace driftshot
