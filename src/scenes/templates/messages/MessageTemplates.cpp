/*
 * Builds the game's message windows: questions, waiting, errors and notifications. MessageWindow
 * does the common part, making the window, putting the message component on its root and placing
 * the emblem and the text; each function then adds its buttons and links what is particular to its
 * kind. The functions return only the root, which carries the component and all the widgets.
 * AddMessageTemplates registers them, along with the language window.
 */
#include "scenes/templates/messages/MessageTemplates.hpp"

#include "core/menus/UIBlur.hpp"
#include "core/messages/ErrorMessagePopup.hpp"
#include "core/messages/MessageNotification.hpp"
#include "core/messages/MessageWaitForOpponentResponse.hpp"
#include "core/messages/MessageWithWaitFor.hpp"
#include "core/messages/MessageYesOrNo.hpp"
#include "engine/render/Blur.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {

namespace {

constexpr Vec2 kMessageSize{1040.f, 600.f};
// Two buttons centred at -215 and 215 leave 50 between them, since each reaches 190 to either side
// of its centre.
constexpr Vec2 kButtonSize{380.f, 124.f};
/// What the buttons take of the foot of the window's body.
constexpr float kButtonRoom = 150.f;

/// A window with a `Message` of that kind on its root, whose title and text are linked.
template <class Kind>
struct MessageWindow : Kit::Window {
  // The base window is constructed before the member, so root exists by the time the component is
  // put on it. The message is a reference to that component, not a copy, and what is written
  // through it stays on the root after this helper is gone.
  MessageWindow(std::string name, const Settings& settings, const Sprite& emblem, const Caption& text = {})
      : Window(std::move(name), settings), message(*root.With<Kind>().template Get<Kind>()) {
    message.TitleTextUI = title;
    // With an emblem the text starts at 250, which is 30 past the picture's right edge at 220. An
    // empty sprite gives the text that room back, and it starts at 20.
    const float emblemRoom = emblem ? 230.f : 0.f;
    // Raised by half of the buttons' room, so that it is centred in the space above them.
    if (emblem) body.Child(Kit::Picture("Emblem", Left(30, kButtonRoom / 2).Size(190), emblem));
    body.Child(Kit::Text("Message", Stretch(20 + emblemRoom, 10, 20, kButtonRoom), text, Kit::Body(50))
                   .Into(message.MessageTextUI));
  }

  // The button's top is at 6 + 124 = 130, inside the 150 that the text leaves free. The widget is
  // returned so that the caller can link its label and store it; a caption left out suits a label
  // that the message fills in.
  Kit::Widget AddButton(std::string name, float x, Tone tone, const Caption& caption = {}) const {
    const Kit::Widget button = Kit::TextButton(std::move(name), Bottom(x, 6).Size(kButtonSize), tone, caption);
    body.Child(button);
    return button;
  }

  Kind& message;
};

/// Gives a waiting message its spinner, and its one button.
template <class Kind>
void AddWaiting(const MessageWindow<Kind>& window, const Caption& waitingFor, const Caption& action) {
  // Going through the base type limits this helper to fields that all waiting messages share, and
  // a Kind that does not derive from WaitingMessage will not compile.
  WaitingMessage& message = window.message;
  message.OverlayButton = window.overlay;
  window.AddButton("ActionButton", 0, Tone::Blue, action)
      .Link("Text", message.ActionButtonText)
      .Into(message.ActionButton);
  // The spinner and its caption start hidden as one box, separate from the ordinary message text,
  // so the two can be switched independently.
  window.body.Child(Kit::Box("WaitForOpponent")
                        .Hidden()
                        .Child(Kit::Spinner("Spinner", Centre(0, 56).Size(210)))
                        .Child(Kit::Text("Caption", BottomBand(100, 20).Shifted(0, 24), waitingFor, Kit::Body(46)))
                        .Into(message.WaitForOpponent));
}

/// For showing without the popup manager, which would otherwise fade it in.
Builder BareQuestionWindow() {
  // Built on QuestionWindow, so changes there show up here as well. The root must already have a
  // CanvasGroup for this edit.
  return QuestionWindow().Edit<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(1.f); });
}

Builder RetryWindow() {
  // No title, emblem, text or button label is given; the linked fields are where they can be set.
  const MessageWindow<MessageWithWaitFor> window("MessageWithWaitFor", {.size = kMessageSize, .closeButton = false},
                                                 {});
  AddWaiting(window, Loc("RETRY_Connecting"), {});
  window.frame.Into(window.message.Container);
  return window.root;
}

Builder RematchWindow() {
  // The refusal is the window's ordinary text, and the waiting caption lives in the box with the
  // spinner, so both are in place from the start.
  const MessageWindow<MessageWaitForOpponentResponse> window(
      "MessageWaitForOpponentResponse", {.size = kMessageSize, .title = Loc("REMATCH_Title"), .closeButton = false}, {},
      Loc("REMATCH_Declined"));
  AddWaiting(window, Loc("REMATCH_Waiting"), Loc("GENERAL_Close"));
  return window.root;
}

Builder ErrorWindow() {
  const MessageWindow<ErrorMessagePopup> window(
      "ErrorMessagePopup", {.size = kMessageSize, .ribbon = Tone::Red, .closeButton = false}, Kit::Icon("Warning"));
  window.AddButton("ActionButton", 0, Tone::Blue)
      .Link("Text", window.message.ButtonText)
      .Into(window.message.ActionButton);
  return window.root;
}

Builder NotificationWindow() {
  // No emblem is passed, because the picture has its own field. The constructor has already put
  // the text in the body; below, its object is wrapped in a Builder again and moved into the row,
  // where a preferred width of 0 and a flexible share of 1 give it whatever the picture's 400
  // leaves.
  const MessageWindow<MessageNotification> window("MessageNotification",
                                                  {.size = {1120.f, 700.f}, .closeButton = false}, {});
  MessageNotification& message = window.message;
  message.OverlayButton = window.overlay;
  window.AddButton("PositiveButton", 0, Tone::Green, Loc("GENERAL_Ok")).Into(message.PositiveButton);

  // In a row, so that the text takes the picture's room when there is no picture.
  window.body.Child(
      Kit::Row("Content", Stretch(20, 10, 20, kButtonRoom), 30)
          .Child(Kit::Picture("MessageImage", Sized(400, 340)).Into(message.MessageImage))
          .Child(Builder(message.MessageTextUI->Object())
                     .With<LayoutElement>({.preferredWidth = 0.f, .preferredHeight = 340.f, .flexible = 1.f})));
  return window.root;
}

}  // namespace

Builder BlurBackdrop() {
  // The image does not stop the pointer, so presses reach what lies beneath it.
  return Ui("BlurUI").With<Image>({.stopsPointer = false}).Disabled().With<BlurFilter>({.radius = 2}).With<UIBlur>();
}

Builder QuestionWindow() {
  // This window keeps its close button, unlike the others here, and the message needs it as
  // ExitButton.
  const MessageWindow<MessageYesOrNo> window("MessageYesOrNo", {.size = kMessageSize}, "SpriteBase/Emojies/Thinking");
  MessageYesOrNo& message = window.message;
  message.ExitButton = window.close;
  message.OverlayButton = window.overlay;
  window.AddButton("NegativeButton", -215, Tone::Red)
      .Link("Text", message.NegativeButtonText)
      .Into(message.NegativeButton);
  window.AddButton("PositiveButton", 215, Tone::Green)
      .Link("Text", message.PositiveButtonText)
      .Into(message.PositiveButton);
  return window.root;
}

void AddMessageTemplates(TemplateList& list) {
  // Four entries share one function, so an edit to QuestionWindow changes them all.
  list.MessageYesOrNo = list.MessageYesOrNo_V2 = list.MessageYesOrNo_V4 = list.MessageYesOrNO_NoAds = QuestionWindow;
  list.MessageYesOrNo_V3 = BareQuestionWindow;
  list.MessageWithWaitFor = RetryWindow;
  list.MessageWaitForOpponentResponse = RematchWindow;
  list.ErrorMessagePopup = ErrorWindow;
  list.MessageNotification = NotificationWindow;
  list.MessageLanguageSelect = LanguageWindow;
}

}  // namespace driftshot
