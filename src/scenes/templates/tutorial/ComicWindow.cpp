/*
 * Builds the comic window: a sheet with the page and its bubbles, a title card over it and a sound
 * switch on top. The component gets the comics to play and a function that makes speech bubbles,
 * along with references to the parts. The order of the layers also decides which of them receives
 * a tap.
 */
#include "scenes/templates/tutorial/TutorialTemplates.hpp"

#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "tutorial/comic/MessageComicStory.hpp"
#include "tutorial/comic/StorySpeechBubble.hpp"

namespace driftshot {
namespace {

using Sizing = LinearLayout::Sizing;

// The page, its temporary image, the bubble container and the sound corner share this size and
// centre, so a position means the same in each of them.
constexpr Vec2 kSheetSize{1890.f, 1056.f};

Builder ComicBubble() {
  // The bubble's width is given and its height follows from the text: the body starts at 600 by 0,
  // its vertical layout asks for the height the text prefers, and the fitter sizes the root around
  // it.
  const Builder root = Kit::Box("StorySpeechBubble", Centre()).With<StorySpeechBubble>();
  StorySpeechBubble& bubble = *root.Get<StorySpeechBubble>();
  const Builder body =
      Kit::Picture("Bubble", Sized(600, 0), "Kit/Guidance/Bubble")
          .With<LayoutElement>()
          .Into(bubble.layouElement)
          .With<VerticalLayout>({.padding = {40, 28, 40, 36}, .widths = Sizing::Fill, .heights = Sizing::Preferred})
          .Child(Kit::Text("Text", Sized(0, 0), "", Kit::Body(44)).Into(bubble.text));
  // It takes no room in the row, but hangs from the corner of the bubble, pointing down and outwards.
  const Builder tail =
      Kit::Box("Dot", Sized(0, 0))
          .Into(bubble.Dot)
          .With<Canvas>({.order = 1})
          .Child(Kit::Picture("Tail", Centre(150, -12).Size(64, 72), "Kit/Guidance/Tail").Angle(90).Scale(1, -1));
  // The tail is the first child and would lie under the body; its own canvas with order 1 lifts it
  // above. Alpha 0 keeps a new bubble unseen until its group is faded in.
  return root.With<CanvasGroup>({.alpha = 0.f})
      .Into(bubble.group)
      .With<HorizontalLayout>({.alignment = ChildAlignment::LowerCenter, .heights = Sizing::Preferred})
      .Into(bubble.HGroup)
      .With<SizeFitter>({.width = true, .height = true})
      .Children({tail, body});
}

// TmpImage lies over PageImage and has its own group, so it can fade without the page below. The
// button is last and draws nothing, which lets it take taps above the page and the bubbles. The
// continue text spans -506 to -450, below the panels' foot at -436.
Builder Sheet(MessageComicStory& comic) {
  const Place sheet = Centre().Size(kSheetSize);
  return Kit::Box("MainInfo")
      .With<CanvasGroup>()
      .Into(comic.MainInfoGroup)
      .Children({
          Kit::Wash("PageImage", sheet, kWhite).Into(comic.PageImage),
          Kit::Wash("TmpImage", sheet, kWhite).Into(comic.TmpImage).With<CanvasGroup>(),
          Kit::Box("BubbleContainer", sheet).Into(comic.BubbleContainer),
          Kit::Text("ContinueText", Centre(0, -478).Size(900, 56), Loc("COMIC_CONTINUE"), Kit::Body(36))
              .Into(comic.ContinueText)
              .With<Kit::IdleMotion>({.pulse = 0.03f, .period = 1.2f}),
          Kit::Box("PositiveButton").With<Button>().Into(comic.PositiveButton),
      });
}

Builder TitleCard(MessageComicStory& comic) {
  // The card lies above the sheet, so it must let taps through to the sheet's button.
  return Kit::Box("TitleCard")
      .With<CanvasGroup>({.blocksRaycasts = false})
      .Into(comic.storyTitleGroup)
      .Children({
          Kit::Rays("Rays", Centre(0, 130).Size(1100), Palette::Gold.WithAlpha(0.5f)),
          Kit::Picture("Pearl", Centre(0, 120).Size(390, 360), "SpriteBase/Comic/Pearl")
              .With<Kit::IdleMotion>({.sway = {0.f, 10.f}}),
          Kit::Text("Title", Centre(0, -220).Size(1700, 200), "", Kit::Display(140)).Into(comic.storyTitle),
      });
}

Builder SoundSwitch() {
  // This is built ahead of the switch because the toggle needs its object as the mark for the off
  // state.
  const Builder struckOut = Kit::Picture("Off", Span({0.2f, 0.25f}, {0.8f, 0.85f}), "Kit/Shape/Cross", Palette::Danger);
  // In the strip below the pictures, level with their right edge, where it hides none of the drawing.
  return Kit::Pressable("SoundToggle", BottomRight(-44, 8).Size(72, 76), Kit::RoundSprite(Tone::Blue))
      .Holding({Kit::Picture("Icon", Span({0.19f, 0.27f}, {0.81f, 0.87f}), Kit::Icon("Sound")), struckOut})
      .With<Toggle>({.isOn = true, .whenOff = struckOut.Object()});
}

}  // namespace

Builder ComicWindow() {
  // Used as a negative inset, so the dark background reaches 120 past the window on each side.
  constexpr float kOverhang = 120.f;
  const Builder root = Kit::WindowRoot("MessageComicStory").With<MessageComicStory>();
  MessageComicStory& comic = *root.Get<MessageComicStory>();
  // The story's table is read here, each time a window is built.
  comic.Comics = {OpeningStory()};
  comic.SpeechBubleTemplate = ComicBubble;
  // The sound switch comes last, above the sheet's button, which would otherwise take its taps.
  return root.Children({
      Kit::Box("Night", Stretch(-kOverhang)).With<Image>({.color = Palette::Outline}),
      Sheet(comic),
      TitleCard(comic),
      Kit::Box("SoundCorner", Centre().Size(kSheetSize)).Child(SoundSwitch().Into(comic.SoundToggle)),
  });
}

}  // namespace driftshot
