// The teaching overlay, its guide, and the hand that shows a drag.
#include "scenes/templates/tutorial/TutorialTemplates.hpp"

#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "tutorial/overlay/DragHint.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"
#include "tutorial/overlay/TutorialSpeech.hpp"

namespace driftshot {
namespace {

constexpr const char* kFinger = "SpriteBase/Guides/Finger";
constexpr Vec2 kFingerSize{170.f, 130.f};
// Shared by the shade around the hole and by the plain wash, so that the screen is equally dark
// with and without a hole.
constexpr Color kShade = Color::Hex(0x1c1530);
/// From wherever the hole is, this reaches past every edge of any screen.
constexpr float kShadeReach = 5000.f;
// For parts that are only looked at: the pointer passes through them to whatever lies underneath,
// so a tap on the speech bubble still reaches the button behind it.
constexpr CanvasGroup::Settings kUntouchable{.blocksRaycasts = false};
/// Below the bar at the top of the screen, which holds the names, the clock with whose turn it is, and the purse.
constexpr float kTopBarRoom = 230.f;

/// A guide leans out of a frame, whose foot hides where the picture is cut off.
Builder Guide(TutorialSpeech& speech) {
  // The slot below takes the same size, so the row keeps exactly the guide's room free.
  constexpr Vec2 kSize{250.f, 262.f};
  const Builder guide = Kit::Box("Avatar", Centre().Size(kSize))
                            .With<CanvasGroup>(kUntouchable)
                            .Into(speech.AvatarGroup)
                            .Children({
                                Kit::Picture("Frame", Stretch(6, 50, 6, 0), Kit::CellSprite(Tone::Cyan)),
                                Kit::Picture("Picture", Bottom(0, 20).Size(240, 252)).Into(speech.AvatarImage),
                                Kit::Capsule("Foot", BottomBand(36), "Kit/Panel/Track", 36),
                            });
  // The row lays out this slot and not the guide inside it, so the guide can be moved or scaled
  // without the row pulling it back or shifting the bubble.
  return Kit::Box("AvatarSlot", Sized(kSize.x, kSize.y)).Child(guide);
}

Builder SpeechBubble(TutorialSpeech& speech) {
  Kit::Style lettering = Kit::Body(44).Left();
  lettering.minSize = 0.f;
  const Kit::Style hint = Kit::Body(30).Right().Tinted(Palette::Muted);
  // The background has a group of its own, apart from the text, so that it can fade by itself. The
  // tail is its child and fades along with it.
  const Builder background = Kit::Picture("Background", Stretch(), "Kit/Guidance/Bubble")
                                 .With<CanvasGroup>()
                                 .Into(speech.BackgroundGroup)
                                 .Child(Kit::Picture("Tail", Left(-52, 0).Size(64, 72), "Kit/Guidance/Tail"));
  const Builder bubble =
      Kit::Box("Speech", Left().Size(1000, 200))
          .With<CanvasGroup>(kUntouchable)
          .Into(speech.SpeechContainerGroup)
          .Children({background, Kit::Text("Text", Stretch(44, 26, 40, 34), "", lettering).Into(speech.Speechtext),
                     Kit::Text("ContinueHint", BottomRight(-40, 20).Size(460, 40), Loc("COMIC_CONTINUE"), hint)
                         .With<CanvasGroup>({.alpha = 0.f})
                         .Into(speech.ContinueHint)});
  // As with the guide, the row sees just the slot. Its layout element goes to the speech script,
  // which can thereby change the room that the bubble takes, while the bubble within stays free to
  // move.
  return Kit::Box("SpeechSlot", Sized(1000, 200))
      .With<LayoutElement>()
      .Into(speech.SpeechContainerLayout)
      .Child(bubble);
}

// Both references are filled in here, so the caller passes the fields of the speech script itself
// and not copies. The label is found by the name "Text" among the parts of the kit's button.
Builder AnswerButton(std::string name, Ref<Button>& button, Ref<Label>& text) {
  const Kit::Widget widget =
      Kit::TextButton(std::move(name), Sized(400, 116), Tone::Orange, "").Link("Text", text).Into(button);
  return Kit::Recolourable(widget, GameTools::BaseColorType::ORANGE);
}

Builder Speech() {
  // The script is added before anything else is built, because the helpers below write the parts
  // that they make straight into its fields.
  const Builder root = Kit::Box("TutorialSpeech").With<TutorialSpeech>().Hidden();
  TutorialSpeech& speech = *root.Get<TutorialSpeech>();
  speech.AvatarSprites = GuidePictures();
  speech.TopBarRoom = kTopBarRoom;

  // The row starts at no size and is fitted to its slots: 250 for the guide, 52 between them and
  // 1000 for the bubble make it 1302 wide.
  const Builder row = Kit::Row("SpeechRow", Sized(0, 0), 52)
                          .Into(speech.HGroup)
                          .With<SizeFitter>({.width = true, .height = true})
                          .Children({Guide(speech), SpeechBubble(speech)});
  const Builder buttons = Kit::Row("Buttons", Sized(0, 116), 20)
                              .Into(speech.HGroup_ButtonContainer)
                              .With<CanvasGroup>()
                              .Into(speech.ButtonContainerGroup)
                              .Children({AnswerButton("Button1", speech.Button1, speech.Button1_Text),
                                         AnswerButton("Button2", speech.Button2, speech.Button2_Text)});
  // The negative spacing pulls the answer buttons 40 up into the foot of the speech row. The
  // buttons come later among the children, so they are drawn over it.
  return root.With<CanvasGroup>()
      .Into(speech.MainGroup)
      .With<VerticalLayout>({.spacing = -40.f, .padding = {36, 28}})
      .Into(speech.vGroup)
      .Children({row, buttons});
}

// Everything that belongs to the hole hangs from the one focus rectangle, so moving that rectangle
// takes the cutout, glow, message and finger along. The glow is stretched 28 past each edge and so
// follows a change of size as well.
Builder Hole(MessageTeachingFocus& overlay) {
  // The mask is inverse: the shade shows outside the hole's shape and is left out within it. Since
  // the mask does not cut the pointer, it affects drawing alone. The button is a sibling of the
  // mask and not its child, or it would be masked as well.
  const Builder cutout =
      Kit::Box("FocusCutout")
          .With<CanvasGroup>()
          .Into(overlay.FocusCutoutGroup)
          .Children({
              Kit::Box("CutOutMask")
                  .With<Mask>(
                      {.shape = "Kit/Guidance/Hole", .borderScale = 0.5f, .inverse = true, .cutsPointer = false})
                  .Into(overlay.CutOutMask)
                  .Child(Kit::Box("Shade", Stretch(-kShadeReach)).With<Image>({.color = kShade})),
              Kit::Box("PositiveButton").With<Button>().Into(overlay.PositiveButton),
          });
  const Builder label =
      Kit::Box("Message", Centre().Size(0, 84))
          .Into(overlay.MessageRect)
          .With<CanvasGroup>()
          .Into(overlay.MessageGroup)
          .Child(Kit::Text("Text", Stretch(), "", Kit::Display(52).Tinted(Palette::Gold)).Into(overlay.MessageTextUI));
  // Two objects, because two things move it: the outer one is placed by the overlay, and the inner
  // picture sways by itself. On a single object the sway and the placing would overwrite each
  // other.
  const Builder finger = Kit::Box("FingerPointer", Centre().Size(kFingerSize))
                             .Into(overlay.FingerPointer)
                             .Child(Kit::Picture("Finger", Stretch().Shifted(-20, 0), kFinger)
                                        .With<Kit::IdleMotion>({.sway = {16.f, 0.f}, .period = 0.8f}));

  return Kit::Box("FocusRect", Centre())
      .Into(overlay.focusRect)
      .Children({cutout, Kit::Picture("Glow", Stretch(-28), "Kit/Guidance/Glow").With<CanvasGroup>().Into(overlay.Glow),
                 label, finger});
}

}  // namespace

std::vector<Sprite> GuidePictures() {
  return {"SpriteBase/Guides/Guide0", "SpriteBase/Guides/Guide1", "SpriteBase/Guides/Guide2"};
}

Builder TeachingOverlay() {
  // The component has to exist before the children are built, since they store themselves in its
  // fields through the reference taken next.
  const Builder root = Kit::WindowRoot("MessageTeachingFocus").With<MessageTeachingFocus>();
  MessageTeachingFocus& overlay = *root.Get<MessageTeachingFocus>();
  // Later children lie in front: first the blocker, then the hole, then the wash over the full
  // screen, and the speech on top. The bubble and the guide let the pointer through to the wash's
  // button, whereas the answer buttons take it themselves.
  return root.Children({
      Kit::Box("RayCastBlocker").With<HitArea>().With<CanvasGroup>().Into(overlay.RayCastBlockerGroup),
      // A step without a hole hides this but leaves it in the pointer's way, so that no button can derail a lesson.
      Kit::Box("FocusRectContainer", Centre())
          .Into(overlay.focusRectContainer)
          .With<CanvasGroup>({.alpha = 0.f})
          .Into(overlay.FocusrRectContainerGroup)
          .Child(Hole(overlay)),
      Kit::Wash("OverlayButton", Stretch(), kShade)
          .With<Button>()
          .Into(overlay.OverlayButton)
          .With<CanvasGroup>()
          .Into(overlay.OverlayButtonGroup),
      Kit::SafeBox().Child(Speech().Into(overlay.tutorialSpeechScript)),
  });
}

Builder DraggingHand(std::string name, Vec2 travel, std::function<Ref<SceneObject>()> goal) {
  // Turned to point up and to the left, with its tip on the spot that it presses.
  const Builder finger =
      Kit::Picture("Finger", Centre().Size(kFingerSize).Pivot(0.96f, 0.66f), kFinger).At(0, 0).Angle(-55).Scale(-1, 1);
  // The touch mark and the finger share one parent whose origin is the pressed spot, so moving the
  // hand keeps the fingertip on the mark.
  const Builder hand =
      Kit::Box("Hand", Centre())
          .Children({Kit::Picture("Touch", Centre().Size(76), "Kit/Shape/Circle", kWhite.WithAlpha(0.6f)), finger});
  // It starts with no length and has its pivot at the middle of its left end, so that a width
  // given to it grows away from the start, and a turn swings it about the start. Tiling repeats
  // the dashes where stretching would distort them.
  const Builder trail =
      Kit::Box("Trail", Centre().Size(0, 42).Pivot(0.f, 0.5f))
          .With<Image>(
              {.sprite = "Kit/Guidance/Dash", .mode = DrawMode::Tiled, .borderScale = 1.5f, .stopsPointer = false});
  const Builder drag = Kit::Box("Drag", Centre())
                           .With<CanvasGroup>(kUntouchable)
                           .Children({Kit::Picture("Start", Centre().Size(84), "Kit/Shape/Ring"), trail, hand});
  // The hint sits on the outer object and gets references to the parts inside, so these must be
  // built first. An empty goal, which is the default, leaves the travel to decide where the drag
  // ends.
  return Kit::Box(std::move(name), Centre())
      .Child(drag)
      .With<DragHint>({.travel = travel,
                       .goal = std::move(goal),
                       .group = drag.Get<CanvasGroup>(),
                       .hand = hand.Object(),
                       .trail = trail.Get<RectTransform>()});
}

}  // namespace driftshot
