/*
 * Shows small interface widgets, drives them with taps, drags, keys or direct calls, and reads
 * back pictures, scales, positions and text. Timed behaviour is sampled at chosen moments, so
 * waits and expected values belong together and have to be changed together. The two sprite paths
 * let a test tell which picture is showing.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/menus/WaitTransactionController.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "effects/currency/RankingAnimationSystem.hpp"
#include "effects/relays/EventRelays.hpp"
#include "effects/widgets/Carousels.hpp"
#include "effects/widgets/EmojiControllerUI.hpp"
#include "effects/widgets/MenuManager.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "effects/widgets/SmallWidgets.hpp"
#include "effects/widgets/Swaps.hpp"
#include "effects/widgets/TextWobble.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "effects/widgets/WeaponElement.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "support/InterfaceTest.hpp"
#include "support/LogCapture.hpp"

namespace driftshot {
namespace {

using WidgetsTest = InterfaceTest;

constexpr char kCoin[] = "SpriteBase/Currencies/SC";
constexpr char kGem[] = "SpriteBase/Currencies/HC";

TEST_F(WidgetsTest, WaitingForARequestNeverLocksTheBackKey) {
  WaitTransactionController& wait =
      *Build("Wait").With<WaitTransactionController>().Spawn()->Get<WaitTransactionController>();
  wait.StartMessage();
  EXPECT_FALSE(wait.IsActive());
  // Without an overlay the wait reports itself as inactive. No second StartMessage follows, so
  // IsActive has to look at eventByIndex when it is asked.
  wait.eventByIndex = Build("Overlay").With<EventsByIndex>().Spawn()->Get<EventsByIndex>();
  EXPECT_TRUE(wait.IsActive());
}

TEST_F(WidgetsTest, ATapRunsANotificationsActionsAndHidesIt) {
  std::string ran;
  const auto panel = Show(NotificationLine())->Get<NotificationPanel>();
  EXPECT_FALSE(panel->Object().IsActive());
  // An empty text hides the message line, but its action still counts. The second call adds an
  // action instead of replacing the first, which is why one tap gives AB.
  panel->SetNotification("", [&] { ran += 'A'; });
  EXPECT_FALSE(panel->NotificationMessage->Object().IsActive());
  panel->SetNotification("Please try again.", [&] { ran += 'B'; });
  EXPECT_TRUE(panel->NotificationMessage->Object().IsActive());

  RunFor(0.5f);
  Tap(kMiddle);
  EXPECT_EQ(ran, "AB");
  EXPECT_FALSE(panel->Object().IsActive());
}

TEST_F(WidgetsTest, ADoubleFlashFadesTwiceAndIgnoresFurtherHits) {
  const auto object = Show(ScreenFlash());
  const Image& image = *object->Get<Image>();
  UI_FlashEffect& flash = *object->Get<UI_FlashEffect>();
  flash.fadeSpeed = 1.f;
  flash.StartFadeOff(0.2f, 0.f, true);
  // This hit comes during the first flash and must be dropped; if taken up, it would put the alpha
  // near 0.9 at the first sample.
  flash.StartFadeOff(1.f, 0.f, false);
  // The samples fall at 0.1, 0.3, 0.6 and 0.7 s. At speed 1 the fade from 0.2 is halfway at 0.1 s
  // and over at 0.2 s. At 0.3 s the alpha is back at 0.2, the start of the second fade, and no
  // third one follows.
  for (const auto& [wait, alpha] : {std::pair{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.f}, {0.1f, 0.f}}) {
    RunFor(wait);
    EXPECT_NEAR(image.Alpha(), alpha, 0.02f);
  }
  EXPECT_FALSE(ObjectAtPixel(kMiddle));

  // Going from 1 down to 0.8 takes 0.2 s at speed 1, so after 0.5 s the alpha must rest exactly on
  // its end value.
  flash.StartRoutine(flash.FadeOff(1.f, 0.8f));
  RunFor(0.5f);
  EXPECT_EQ(image.Alpha(), 0.8f);
}

TEST_F(WidgetsTest, AnEmojiBubbleOpensStaysAndClosesEveryTime) {
  const auto object = Show(EmojiBubble(1, Centre()));
  const auto balloon = object->FindChild("Balloon");
  EmojiControllerUI& bubble = *object->Get<EmojiControllerUI>();
  for (const bool delay : {false, true}) {
    bubble.ShowEmoji(kCoin, 3.f, delay);
    float waited = 0.f;
    // Steps frame by frame until the bubble appears and gives up after 3 s. The tolerance accepts
    // 1.45 to 2.55 s for the delayed case.
    for (; !object->IsActive() && waited < 3.f; waited += kFrame) RunFrames();
    EXPECT_NEAR(waited, delay ? 2.f : 0.f, 0.55f);

    // A request made while the bubble is open is dropped: the coin stays, and so does its time of
    // 3 s. The balloon is full size after 2.9 s and has shrunk by 3.4 s with the object still
    // active; by 3.6 s the object is off.
    bubble.ShowEmoji(kGem, 0.f, false);
    RunFor(2.9f);
    EXPECT_EQ(bubble.EmojiUI->GetSprite().Path(), kCoin);
    EXPECT_FLOAT_EQ(balloon->LocalScale().x, 1.f);
    RunFor(0.5f);
    EXPECT_TRUE(object->IsActive());
    EXPECT_NEAR(balloon->LocalScale().x, 0.f, 0.01f);
    RunFor(0.2f);
    EXPECT_FALSE(object->IsActive());
  }
}

TEST_F(WidgetsTest, GoingBackClosesAnOverlayBeforeItLeavesAPage) {
  const LogCapture log;
  const auto screen = [&] { return Show(Ui("Screen").Hidden()); };
  const auto menu = Show(Ui("Menu").With<MenuManager>({.screen1 = screen(), .screen3 = screen(), .screen8 = screen()}))
                        ->Get<MenuManager>();
  // Going from 1 to 3 hides 1, while 8 opens over 3 and leaves it active. Number 10 has no screen
  // here and must leave neither an error in the log nor a step for Back.
  for (const int number : {1, 3, 8, 10}) menu->ShowScreen(number);
  EXPECT_FALSE(menu->screen1->IsActive());
  menu->Back();
  // The overlay is still active right after Back and gone 0.2 s later, whereas the pages further
  // down switch at once.
  EXPECT_TRUE(menu->screen8->IsActive());
  RunFor(0.2f);
  EXPECT_FALSE(menu->screen8->IsActive());
  EXPECT_TRUE(menu->screen3->IsActive());
  menu->Back();
  EXPECT_TRUE(menu->screen1->IsActive());
  EXPECT_FALSE(menu->screen3->IsActive());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(WidgetsTest, PicturesAndColoursSwap) {
  Ref<Image> image;
  // Into comes ahead of the components that take the image, since their settings copy the
  // reference while the chain is built.
  const auto object = Show(Ui("Key", Centre())
                               .With<Image>({.sprite = kCoin})
                               .Into(image)
                               .With<SpriteSwap>({{kGem}, {image}})
                               .With<ColorSwap>({.ActiveColor = kBlack})
                               .With<UI_Swipe>({{{image, {{kCoin, kGem}}}}}));
  RunFrames();
  Press(kMiddle);
  EXPECT_EQ(image->GetSprite().Path(), kGem);
  Release();
  EXPECT_EQ(image->GetSprite().Path(), kCoin);

  object->Get<UI_Swipe>()->SwipeImage(1);
  EXPECT_EQ(image->GetSprite().Path(), kGem);
  object->Get<ColorSwap>()->SwapColor(true);
  EXPECT_EQ(image->GetColor(), kBlack);
}

TEST_F(WidgetsTest, ARowSettlesOnItsPivotAndIsFilledIn) {
  Ref<Label> text;
  Ref<Image> image;
  const auto pivot = Show(Ui("Pivot", Centre(200, 0)).With<CountryFlagBar>().With<UIInputFieldController>());
  // The row starts away from the pivot and at scale 3, so SetupTemplateUI has to correct both.
  const auto row = Ui("Row", Centre(9, 9))
                       .Scale(3)
                       .With<Image>()
                       .Into(image)
                       .Child(Ui("Text").With<Label>().Into(text))
                       .With<UI_SetupTemplate>({text, image})
                       .With<UI_CanvasGroupFade>()
                       .Spawn();
  row->Get<UI_SetupTemplate>()->SetupTemplateUI(pivot, Sprite(kGem), "25");
  EXPECT_EQ(row->Position(), pivot->Position());
  EXPECT_EQ(row->LocalScale(), Vec3(1.f));
  EXPECT_EQ(text->Text(), "25");
  EXPECT_EQ(image->GetSprite().Path(), kGem);
  // The row is given no CanvasGroup directly; UI_CanvasGroupFade has to bring it along.
  EXPECT_TRUE(row->Get<CanvasGroup>());
}

TEST_F(WidgetsTest, WobblesMoveCornersCharactersOrWordsWithoutDrifting) {
  const auto words = [] { return Ui("Words").With<Label>({.text = "ab cd"}); };
  const auto still = Show(words());
  const auto jelly = Show(words().With<VertexWobble>());
  const auto letters = Show(words().With<CharacterWobble>());
  const auto rainbow = Show(words().With<WordWobble>({kBlack}));
  RunFor(2.f);

  const auto quad = [](Ref<SceneObject> text, int glyph) { return text->Get<Label>()->Layout().Quads()[glyph]; };
  // Takes the offset from the still copy of the same text and compares it with the wobble due
  // right now. Offsets that piled up over the 2 s of frames would not match.
  const auto error = [&](Ref<SceneObject> text, float phase) {
    const Vec2 offset = quad(text, 3).corners[1] - quad(still, 3).corners[1];
    return glm::distance(offset, TextWobble::Wobble(Time::Now() + phase));
  };
  // With no quad for the space, quad 3 is the letter d. Its corner 1 is vertex 3 x 4 + 1 = 13, the
  // letter is character 4 of the text, and its word is number 1, counting from 0.
  EXPECT_LT(error(jelly, 13), 1e-3f);
  EXPECT_LT(error(letters, 4), 1e-3f);
  EXPECT_LT(error(rainbow, 1), 1e-3f);
  EXPECT_EQ(quad(rainbow, 0).colors[0], kBlack);
}

TEST_F(WidgetsTest, LongSwipesStepRoundTheVisibleToggles) {
  std::vector<Ref<Toggle>> toggles(4);
  const auto row = Show(Ui("Row", TopLeft()).With<ToggleGroup>());
  for (Ref<Toggle>& toggle : toggles) Ui("Tab").With<Toggle>({.grouped = true}).Into(toggle).Spawn({row});
  toggles[3]->Object().SetActive(false);
  Show(Ui("Swipe").With<SwipeToggles>({toggles}));

  constexpr float kPixelsPerUnit = 90.f;
  // A drag of 2.9 units changes nothing, one of 3.1 makes a step. Dragging right goes back and
  // left goes forward. Toggle 3 is hidden and passed over, so the first drag goes round to 2, and
  // from 2 the way forward leads to 0.
  for (const auto& [units, chosen] : {std::pair{3.1f, 2}, {2.9f, 2}, {-3.1f, 0}, {-3.1f, 1}}) {
    Drag(kMiddle, {units * kPixelsPerUnit, 0.f});
    EXPECT_TRUE(toggles[chosen]->IsOn()) << units;
  }
}

TEST_F(WidgetsTest, OnlyAListWithAMiddleItemSwellsOne) {
  // Item count / 2 is a true middle for odd counts: item 2 of 5 swells to 1.1. Four items have no
  // middle and a single one has no neighbours, so both keep scale 1.
  for (const auto& [count, scale] : {std::pair{5, 1.1f}, {4, 1.f}, {1, 1.f}}) {
    const auto list = Show(Ui("List"));
    for (int i = 0; i < count; ++i) Ui("Weapon").With<WeaponElement>().Spawn({list});
    Show(Ui("Menu").With<SwipeMenu>({list->Get<RectTransform>()}));
    RunFor(1.f);
    EXPECT_NEAR(list->Child(count / 2)->LocalScale().x, scale, 1e-3f);
  }
}

TEST_F(WidgetsTest, ACarouselGlidesToAnItemAndSwellsIt) {
  const auto row = Show(Ui("Row").Children({Ui("A", Centre(0)), Ui("B", Centre(150)), Ui("C", Centre(300))}));
  const auto centre = Show(Ui("Centre", Centre()));
  const auto carousel =
      Show(Ui("Carousel").With<Crusel>({row->Get<RectTransform>(), centre->Get<RectTransform>(), Vec3(2), Vec3(1)}));
  RunFrames();
  carousel->Get<Crusel>()->GoToIndex(2);
  RunFor(2.f);
  // C sits 300 to the right of the row's origin, so the row has to move to -300 to bring it to the
  // centre.
  EXPECT_NEAR(row->LocalPosition().x, -300.f, 0.1f);
  EXPECT_NEAR(row->Child(2)->LocalScale().x, 2.f, 0.01f);
  EXPECT_NEAR(row->Child(0)->LocalScale().x, 1.f, 0.01f);
}

TEST_F(WidgetsTest, AScrollViewWithoutDragByNameStillDrags) {
  const auto view = Show(Ui("View", Sized(400, 400)).Child(Ui("Content", TopBand(2000))).With<NoDragScrollRect>());
  Drag(kMiddle, {0, 150});
  EXPECT_GT(view->Get<ScrollView>()->Offset(), 100.f);
}

TEST_F(WidgetsTest, TheRankedRowMovesToItsPlaceAndOnWithTheArrowKeys) {
  const auto list = Show(Ui("List"));
  for (int i = 0; i < 7; ++i) Ui("Row", Top(0, -100.f * i)).Child(Ui("Number").With<Label>()).Spawn({list});
  const auto mine = Ui("Mine").Child(Ui("Arrow").With<Image>()).Spawn({list->Child(2)});
  const auto ranking =
      list->Add<RankingAnimationSystem>(RankingAnimationSystem::Settings{list->Child(2)->Get<RectTransform>()});
  RunFor(3.f);
  EXPECT_EQ(list->Child(5)->Child(0)->Get<Label>()->Text(), "5");
  // The marker is handed from row 2 to the last row, and its arrow is red after this way down.
  EXPECT_EQ(mine->Parent(), list->Child(6));
  EXPECT_NEAR(mine->Position().y, list->Child(6)->Position().y, 1e-3f);
  EXPECT_EQ(mine->Child(0)->Get<Image>()->GetColor(), Color::Hex(0xff0000));

  // Down from the last row goes round to index 0, which is a way up the list, so the arrow turns
  // green.
  Send({.kind = InputEvent::Kind::KeyPress, .key = Key::Down});
  RunFor(3.f);
  EXPECT_EQ(ranking->myIndex, 0);
  EXPECT_EQ(mine->Child(0)->Get<Image>()->GetColor(), Color::Hex(0x00ff00));
}

TEST_F(WidgetsTest, TheCountersBounceOntoTheirAnchor) {
  const auto counters = Show(CurrencyCounters(Top(0, 200)))->Get<CurrenciesUI>();
  counters->InitializeTexts("1", "2", "3");
  counters->TweenToAchorZero(0.5f);
  // The counters start 200 away from the anchor and take 0.5 s, so by 0.6 s the bounce must have
  // ended.
  RunFor(0.6f);
  EXPECT_EQ(counters->Object().FindDescendant("ScText")->Get<Label>()->Text(), "2");
  EXPECT_NEAR(counters->Object().Get<RectTransform>()->AnchoredPosition().y, 0.f, 1e-3f);
}

}  // namespace
}  // namespace driftshot
