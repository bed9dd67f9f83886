/*
 * Shows one speech at a time: a guide's picture, a bubble sized to its text and up to two buttons,
 * laid out for a corner of the screen and animated in. SetData runs its stages in a fixed order,
 * since later ones read what earlier ones set: the bubble's size feeds its place, and that place
 * gives the pivot that Animate brings it to rest at. ShowContinueHint only sets a flag, so it has
 * to be called before SetData to count for that speech.
 */
#include "tutorial/overlay/TutorialSpeech.hpp"

#include "core/events/Cues.hpp"
#include "effects/widgets/ItemCells.hpp"
#include "engine/base/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LayoutGroups.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kLeastBubbleHeight = 170.f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec3 kAvatarSquash{1.1f, 0.3f, 1.f};
constexpr float kBubbleDelay = 0.1f;
/// The share of its width by which the bubble starts out behind the guide.
constexpr float kBubbleSlide = 0.3f;
constexpr float kTypingSeconds = 1.f;
constexpr float kButtonPunch = 0.1f;
constexpr float kButtonPunchSeconds = 0.5f;
constexpr float kContinueHintRoom = 40.f;
constexpr float kContinueHintSeconds = 0.5f;

// A button without an action is hidden, so a tap can't reach the empty action in its listener. Old
// listeners are cleared first, or a tap would also run the actions of earlier speeches.
void SetUpButton(Ref<Button> button, const Action& action, Label& label, const std::string& text) {
  button->Object().SetActive(static_cast<bool>(action));
  label.SetText(text);
  button->onClick.Clear();
  button->onClick.Add([button, action] {
    RaiseCue(button, Cues::OnButtonPressed);
    action();
  });
}

}  // namespace

void TutorialSpeech::OnCreate() {
  SpeechContainerRect = SpeechContainerGroup->Object().Get<RectTransform>();
  AvatarRect = AvatarGroup->Object().Get<RectTransform>();
  ButtonContainerRect = ButtonContainerGroup->Object().Get<RectTransform>();
  // Kept as the template has it, because FitBubble may shrink the text and must start from the
  // same place for each speech.
  m_textPlace = Speechtext->Rectangle().GetPlace();
  BaseItemCell_Button1 = Button1->Object().GetInChildren<BaseItemCell_V2>(Inactive::Include);
  BaseItemCell_Button2 = Button2->Object().GetInChildren<BaseItemCell_V2>(Inactive::Include);
}

void TutorialSpeech::SetData(const TutorialSpeechData& speech, const std::optional<TutorialButtonData>& buttons) {
  m_speechData = speech;
  m_buttonData = buttons;
  // Running tweens are finished, not just dropped: Animate takes the guide's present pivot as its
  // resting one, and would otherwise adopt a halfway value.
  KillTweens(this, Finish::Yes);
  FitBubble();
  SetupButtonData();
  SetUpSpeechDataPositions();
  // An index outside the list falls back to the first picture, so the list must hold at least one.
  const bool hasPicture = speech.spriteIdex >= 0 && speech.spriteIdex < std::ssize(AvatarSprites);
  AvatarImage->SetSprite(AvatarSprites.at(hasPicture ? speech.spriteIdex : 0));
  Animate();
}

Vec2 TutorialSpeech::Extent() const { return {vGroup->ContentLength(kHorizontal), vGroup->ContentLength(kVertical)}; }

void TutorialSpeech::KeepBelowTopBar(bool barShown) {
  m_topRoom = barShown ? TopBarRoom : 0.f;
  Object().Get<RectTransform>()->SetPlace(Stretch(0.f, m_topRoom, 0.f, 0.f));
}

Rect TutorialSpeech::Room(const Rect& screen) const {
  Rect room = screen;
  room.max.y -= m_topRoom;
  return room;
}

// The slots keep their places in the row while what is in them slides in.
Rect TutorialSpeech::BubbleBounds() const {
  Service<UiSystem>().Settle();
  return SpeechContainerLayout->Object().Get<RectTransform>()->WorldBounds();
}

Rect TutorialSpeech::AvatarBounds() const {
  Service<UiSystem>().Settle();
  return AvatarRect->ParentRect()->WorldBounds();
}

void TutorialSpeech::FitBubble() {
  const auto width = static_cast<float>(m_speechData.Prefered_Width);
  SpeechContainerRect->SetLength(kHorizontal, width);
  Speechtext->SetText(m_speechData.Speechtext);
  // The hint takes a strip off the foot of the text, and so the bubble grows by that much.
  RectTransform& text = Speechtext->Rectangle();
  text.SetPlace(m_textPlace);
  if (m_showsContinueHint) {
    text.SetSizeDelta(text.SizeDelta() - Vec2(0.f, kContinueHintRoom));
    // Keeps the top edge of the text still while its foot rises: with a pivot y of 1 nothing
    // moves, with 0.5 the text goes up by 20, and with 0 by the full 40.
    text.SetAnchoredPosition(text.AnchoredPosition() + Vec2(0.f, kContinueHintRoom * (1.f - text.Pivot().y)));
  }
  // The difference in height between bubble and text is kept as padding. With a padding of 60,
  // text 200 high gives a bubble of 260, while text 80 high gives 140, which is raised to 170.
  const float padding = SpeechContainerRect->Size().y - Speechtext->Rectangle().Size().y;
  const float height = std::max(kLeastBubbleHeight, Speechtext->ContentLength(kVertical) + padding);
  SpeechContainerRect->SetLength(kVertical, height);
  SpeechContainerLayout->SetPreferredWidth(width);
  SpeechContainerLayout->SetPreferredHeight(height);
}

void TutorialSpeech::SetupButtonData() {
  ButtonContainerRect->Object().SetActive(m_buttonData.has_value());
  if (!m_buttonData) return;
  ButtonContainerRect->SetLength(kHorizontal, HGroup->ContentLength(kHorizontal));
  SetUpButton(Button1, m_buttonData->Button1_Action, *Button1_Text, m_buttonData->Button1_Text);
  SetUpButton(Button2, m_buttonData->Button2_Action, *Button2_Text, m_buttonData->Button2_Text);
  BaseItemCell_Button1->SetColor(m_buttonData->Button1_ColorType);
  BaseItemCell_Button2->SetColor(m_buttonData->Button2_ColorType);
}

void TutorialSpeech::SetUpSpeechDataPositions() {
  const SpeechAnchor anchor = m_speechData.childAligment;
  const bool onRight = anchor == SpeechAnchor::UpperRight || anchor == SpeechAnchor::LowerRight;
  const bool below = anchor == SpeechAnchor::LowerLeft || anchor == SpeechAnchor::LowerRight;

  vGroup->SetAlignment(anchor);
  vGroup->SetReversed(below);
  HGroup->SetReversed(onRight);
  HGroup->SetAlignment(below ? ChildAlignment::LowerLeft : ChildAlignment::UpperLeft);
  HGroup_ButtonContainer->SetAlignment(onRight ? ChildAlignment::MiddleLeft : ChildAlignment::MiddleRight);
  HGroup_ButtonContainer->SetReversed(anchor != SpeechAnchor::LowerRight);

  m_avatarMovePivotDirection = onRight ? 0.f : 1.f;
  SpeechContainerRect->SetPlace((onRight ? Right() : Left()).Size(SpeechContainerRect->Size()));
  // A scale of -1 mirrors the bubble's picture, so that its tail points right, and turns the guide
  // with it.
  const Vec3 facing(onRight ? -1.f : 1.f, 1.f, 1.f);
  BackgroundGroup->Object().SetLocalScale(facing);
  AvatarImage->Object().SetLocalScale(facing);
}

void TutorialSpeech::Animate() {
  const Vec2 avatarRest = AvatarRect->Pivot();
  const Vec2 bubbleRest = SpeechContainerRect->Pivot();
  // A resting pivot of 0 starts from 0.3 and one of 1 starts from 0.7, so one formula serves both
  // sides of the screen.
  const Vec2 bubbleStart(std::abs(bubbleRest.x - kBubbleSlide), bubbleRest.y);
  MainGroup->SetAlpha(1.f);
  ContinueHint->SetAlpha(0.f);
  // The guide comes in first, then the bubble with its text being typed; the button's punch and
  // the hint come last.
  Sequence(this)
      .Append(TweenAlpha(AvatarGroup, 1.f, kFadeSeconds).From(0.f))
      .Join(TweenPivot(AvatarRect, avatarRest, kSlideSeconds)
                .From(Vec2(m_avatarMovePivotDirection, avatarRest.y))
                .Eased(Ease::OutBack))
      .Join(TweenScale(AvatarRect->Object(), 1.f, kSlideSeconds).From(kAvatarSquash).Eased(Ease::OutElastic))
      .Append(TweenAlpha(SpeechContainerGroup, 1.f, kFadeSeconds).From(0.f))
      .Join(TweenPivot(SpeechContainerRect, bubbleRest, kFadeSeconds).From(bubbleStart).Delay(kBubbleDelay))
      .Join(TweenTypedText(Speechtext, m_speechData.Speechtext, kTypingSeconds))
      .Append(PunchScale(Button1->Object(), Vec3(kButtonPunch), kButtonPunchSeconds).Eased(Ease::OutElastic))
      .Join(TweenAlpha(ContinueHint, m_showsContinueHint ? 1.f : 0.f, kContinueHintSeconds));
}

}  // namespace driftshot
