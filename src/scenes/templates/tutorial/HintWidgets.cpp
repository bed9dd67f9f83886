// Two plainer ways of giving hints, for a scene that wants them.
#include "scenes/templates/tutorial/TutorialTemplates.hpp"

#include <fmt/format.h>

#include "effects/animators/TweenAnimators.hpp"
#include "scenes/kit/Kit.hpp"
#include "tutorial/widgets/GenericTutorialWindow.hpp"
#include "tutorial/widgets/InGameTutorialCanvas.hpp"

namespace driftshot {

// The panel is 400 high: the answers take the lowest 116, and the bubble's bottom inset of 130
// leaves it the upper 270 with a gap of 14 between them.
Builder TaskPanel() {
  constexpr int kAnswerCount = 2;
  constexpr int kDotCount = 5;
  const Builder root = Kit::Box("InGameTutorialCanvas", Top(0, -190).Size(1100, 400)).With<InGameTutorialCanvas>();
  InGameTutorialCanvas& panel = *root.Get<InGameTutorialCanvas>();

  const Builder answers = Kit::Row("Answers", BottomBand(116), 20);
  for (int i = 0; i < kAnswerCount; ++i) {
    // Binding by reference makes Link and Into fill the entry stored in the list; by value they
    // would fill a copy. The entries' order is the answers' order from left to right.
    auto& [button, text] = panel._Buttons.emplace_back();
    answers.Child(Kit::TextButton(fmt::format("Answer{}", i), Sized(380, 116), i == 0 ? Tone::Green : Tone::Blue, "")
                      .Link("Text", text)
                      .Into(button));
  }
  // The row covers heights 26 to 74 within the bubble, just under the message, whose bottom inset
  // is 76.
  const Builder dots = Kit::Row("ArrowDots", BottomBand(48).Shifted(0, 26), 8);
  for (int i = 0; i < kDotCount; ++i) {
    dots.Child(Kit::Picture("Dot", Sized(48, 48), Kit::Icon("ArrowRight")).Into(panel.ArrowDots.emplace_back()));
  }
  // The whole bubble is the button for going on. Its growth from 0.8 to 1 does not play by itself,
  // but waits to be started through MessageBubbleScale.
  const Builder bubble =
      Kit::Picture("NextButton", Stretch(0, 0, 0, 130), "Kit/Guidance/Bubble")
          .With<Button>([&](Button& next) { next.onClick.Add(&panel, &InGameTutorialCanvas::NextButton); })
          .With<AB_Scale_Tween>({.PlayOnStart = false,
                                 .StartScale = Vec3(0.8f),
                                 .EndScale = Vec3(1.f),
                                 .EasyCurve = Ease::OutBack,
                                 .EffectDuration = 0.25f})
          .Into(panel.MessageBubbleScale)
          .Children({Kit::Text("Message", Stretch(44, 24, 44, 76), "", Kit::Body(44)).Into(panel.MessageText), dots});
  return root.With<CanvasGroup>().Into(panel.MainGroup).Children({bubble, answers});
}

Builder PlainHintWindow() {
  const Builder root = Kit::WindowRoot("GenericTutorialWindow").With<GenericTutorialWindow>();
  GenericTutorialWindow& window = *root.Get<GenericTutorialWindow>();
  window.Icons = GuidePictures();

  // The hole is built before the shade because the mask takes its rectangle as the area to leave
  // clear. Moving or resizing this button therefore moves the opening with it; it is given no size
  // here.
  const Builder hole = Kit::Box("RectTargetButton", Centre()).With<Button>().Into(window.RectTargetButton);
  // The mask is inverse: the shade is drawn outside the hole's rectangle and left out inside it.
  const Builder shade =
      Kit::Box("Mask")
          .With<Mask>(
              {.shape = "Kit/Shape/Rounded", .inverse = true, .area = hole.Get<RectTransform>(), .cutsPointer = false})
          .Child(Kit::Backdrop("Shade", 0.75f));
  // The hole follows the shade so that its button lies on top and gets the taps. In the bubble the
  // icon ends at 304 and the text begins at 330; the icon's top, at 288, rises 28 above the
  // bubble's 260.
  return root.Children({
      Kit::Box("DarkMask").Into(window.DarkMaskParent).Children({shade, hole}),
      Kit::Picture("Bubble", Centre(0, -60).Size(1100, 260), "Kit/Guidance/Bubble")
          .Into(window.BubbleMessageParent)
          .Children(
              {Kit::Picture("Icon", BottomLeft(44, 15).Size(260, 273)).Into(window.IconImage),
               Kit::Text("Message", Stretch(330, 24, 44, 32), "", Kit::Body(44).Left()).Into(window.PopupMessage)}),
  });
}

}  // namespace driftshot
