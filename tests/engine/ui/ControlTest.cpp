/*
 * Drives buttons, toggles, sliders and text fields with simulated taps, drags and key events, and
 * checks which object receives them and what it reports. Controls are built with a builder, put on
 * the canvas by Show and then hit at pixels around the middle of the screen. Listeners write to a
 * counter or a list, so a missing, repeated or misordered report shows up.
 */
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;

class ControlTest : public InterfaceTest {
 protected:
  Builder CountingButton(const Place& place = Sized(200, 100)) {
    return Ui("Button", place).With<Button>([this](Button& button) { button.onClick.Add([this] { ++m_Clicks; }); });
  }

  int m_Clicks = 0;
};

struct RecordingFeedback : Component, ControlFeedback {
  void ShowState(ControlState state, bool) override { states.push_back(state); }

  std::vector<ControlState> states;
};

TEST_F(ControlTest, ClickNeedsPressAndReleaseOnTheButtonOrItsChildren) {
  const auto button = Show(CountingButton().With<RecordingFeedback>().Child(Ui("Tab", Top(0, 100)).With<Image>()));
  // This point lies beyond the button's own half height of 50, so only the child can pass the
  // press on to it.
  Tap(kMiddle + Vec2(0, 120));
  EXPECT_EQ(m_Clicks, 1);
  Drag(kMiddle, {300, 0});
  button->Get<Button>()->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_EQ(m_Clicks, 1);
  using enum ControlState;
  // The first Normal comes before any input. The drag still shows Pressed and then Normal although
  // it ends without a click, and the tap on the disabled button adds no state.
  EXPECT_THAT(button->Get<RecordingFeedback>()->states,
              ElementsAre(Normal, Pressed, Normal, Pressed, Normal, Disabled));
}

TEST_F(ControlTest, DragOfAScrollViewCancelsTheClickButATrembleDoesNot) {
  // A slider that is not interactable must leave the press to the button beneath it.
  const Builder progress = Ui("Progress").With<Slider>({.interactable = false});
  Show(Ui("View", Sized(400, 400)).With<ScrollView>().Child(CountingButton(Sized(400, 2000)).Child(progress)));
  Drag(kMiddle, {0, 5});
  EXPECT_EQ(m_Clicks, 1);
  Drag(kMiddle, {0, 100});
  EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ControlTest, GroupsPassDownAlphaLockAndBlockingSeparately) {
  Ref<Button> button;
  const auto outer =
      Show(Ui("Outer").With<CanvasGroup>().Child(Ui("Inner").With<CanvasGroup>().Child(CountingButton().Into(button))))
          ->Get<CanvasGroup>();
  // Full transparency alone does not stop clicks. Below, a locked group still holds the pointer
  // but gives no click, and a group that does not block lets the pointer through. Each setting
  // reaches the button through the inner group.
  outer->Set(0.f, true, true);
  Tap(*button);
  EXPECT_EQ(m_Clicks, 1);

  outer->Set(1.f, false, true);
  Tap(*button);
  EXPECT_TRUE(IsPointerOverInterface());
  outer->Set(1.f, true, false);
  Tap(*button);
  EXPECT_FALSE(IsPointerOverInterface());
  EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ControlTest, PointerMeetsWhatIsPaintedInFront) {
  const auto lifted = Show(Ui("Lifted", Sized(100, 100)).With<Canvas>({.order = 5}).With<Image>());
  const auto window = Show(Ui("Window", Sized(300, 300))
                               .With<Canvas>({.sealed = true})
                               .Child(Ui("Deep").With<Canvas>({.order = 99}).With<Image>()));
  const auto last = Show(Ui("Last", Sized(200, 200)).With<Image>().Child(Ui("Caption").With<Label>({.text = "Hi"})));
  // The sealed window keeps the order of 99 inside itself, so it cannot beat the 5 of the lifted
  // object. The next two points step outside the 100 and then the 200 square, uncovering what lies
  // behind.
  EXPECT_EQ(ObjectAtPixel(kMiddle), lifted);
  EXPECT_EQ(ObjectAtPixel(kMiddle + 75.f), last);
  EXPECT_EQ(ObjectAtPixel(kMiddle + 125.f), window->Child(0));

  const auto other = ScreenCanvas("Other", {}, 5).With<HitArea>().Spawn();
  EXPECT_EQ(ObjectAtPixel(kMiddle), other);
  // Sibling order alone hands the pixel back, so it settles the tie between the two canvases.
  other->SetAsFirstSibling();
  EXPECT_EQ(ObjectAtPixel(kMiddle), lifted);
}

TEST_F(ControlTest, MasksCutThePointerOff) {
  for (const bool inverse : {false, true}) {
    const auto mask =
        Show(Ui("Mask", Sized(100, 100)).With<Mask>({.inverse = inverse}).Child(CountingButton(Sized(400, 400))));
    // The middle is inside the mask. An offset of 150 is outside its half size of 50 but still
    // within the button's 200, so only the mask can cut it off.
    EXPECT_EQ(!PressReceiverAtPixel(kMiddle), inverse);
    EXPECT_EQ(!PressReceiverAtPixel(kMiddle + 150.f), !inverse);
    // Hidden so that the first mask does not answer for the second.
    mask->SetActive(false);
  }
}

TEST_F(ControlTest, TogglesReportChangesOnlyAndTheOldOneFirst) {
  Ref<Toggle> a, b;
  const Builder tabs = Ui("Tabs")
                           .With<ToggleGroup>()
                           .Child(Ui("A", Left()).With<Toggle>({.isOn = true, .grouped = true}).Into(a))
                           .Child(Ui("B", Right()).With<Toggle>({.grouped = true}).Into(b));
  std::vector<std::string> heard;
  a->onValueChanged.Add([&](bool on) { heard.push_back(on ? "a on" : "a off"); });
  b->onValueChanged.Add([&](bool on) { heard.push_back(on ? "b on" : "b off"); });

  // The group already works before it is shown. Setting b again and tapping it while it is on
  // report nothing, so four entries remain.
  b->SetOn(true);
  b->SetOn(true);
  Show(tabs);
  Tap(*b);
  Tap(*a);
  EXPECT_THAT(heard, ElementsAre("a off", "b on", "b off", "a on"));
}

TEST_F(ControlTest, SliderFollowsThePointerAndReportsEachValueOnce) {
  Ref<RectTransform> fill;
  // The child comes before the slider because Into fills the reference that the slider's settings
  // then read.
  const auto slider = Show(Ui("Slider", Sized(400, 40))
                               .Child(Ui("Fill").Into(fill))
                               .With<Slider>({.max = 4, .wholeNumbers = true, .fill = fill}))
                          ->Get<Slider>();
  std::vector<float> heard;
  slider->onValueChanged.Add([&](float value) { heard.push_back(value); });
  // The press in the middle gives 2, and the drag goes on through 3 and stops at 4. Setting 9 is
  // clamped to 4, which is no change and is not reported. The final 1 fills a quarter of 400.
  Drag(kMiddle, {500, 0});
  slider->SetValue(9);
  slider->SetValue(1);
  EXPECT_THAT(heard, ElementsAre(2, 3, 4, 1));
  EXPECT_EQ(fill->Size().x, 100);
}

TEST_F(ControlTest, TextFieldEditsWholeCharactersUpToItsLimit) {
  Ref<Label> label;
  const auto field = Show(Ui("Field", Sized(600, 80))
                              .Child(Ui("Text").With<Label>({.style = {.align = TextAlign::Left}}).Into(label))
                              .With<TextField>({.label = label, .characterLimit = 6}))
                         ->Get<TextField>();
  const auto type = [](std::string text) { Send({.kind = InputEvent::Kind::Text, .text = text}); };
  const auto press = [](Key key) { Send({.kind = InputEvent::Kind::KeyPress, .key = key}); };

  Tap(*field);
  // Seven characters are typed and the last is refused. The label counts six, so the tag is shown
  // as plain text.
  type("<b>şğüç");
  EXPECT_EQ(field->Text(), "<b>şğü");
  EXPECT_EQ(label->CharacterCount(), 6);
  // The caret moves in front of ü, so Backspace removes the whole two-byte ğ. The tap in the
  // corner then takes the focus away, and the second Backspace changes nothing.
  press(Key::Left);
  press(Key::Backspace);
  type("ß");
  Tap({10, 10});
  press(Key::Backspace);
  EXPECT_EQ(field->Text(), "<b>şßü");
}

TEST_F(ControlTest, TextFieldTakesOnlyWhatTheFontCanDraw) {
  Ref<Label> label;
  const auto field = Show(Ui("Field", Sized(600, 80))
                              .Child(Ui("Text").With<Label>({}).Into(label))
                              .With<TextField>({.label = label, .characterLimit = 4}))
                         ->Get<TextField>();
  Tap(*field);
  // The emoji and the Arabic and Hebrew letters are dropped without using up the limit, so four
  // drawable characters fit and only the question mark is cut.
  Send({.kind = InputEvent::Kind::Text, .text = "A\U0001F600\u0645\u05E9\u00E9Z!?"});
  EXPECT_EQ(field->Text(), "A\u00E9Z!");
}

}  // namespace
}  // namespace driftshot
