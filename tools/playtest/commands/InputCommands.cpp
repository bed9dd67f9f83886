/*
 * Turns script lines into finger, key and window events. Most commands are thin calls to the
 * Playtester, which holds the finger between them, so press, move and release can be written as
 * separate steps or joined by drag. The focus and size commands change engine services and then
 * run a frame, so that the game has met the change before the next command.
 */
#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

constexpr float kDragSeconds = 0.4f;

void Tap(Playtester& tester, const Arguments& arguments) { tester.Tap(arguments.Text(0)); }
void Press(Playtester& tester, const Arguments& arguments) { tester.Press(tester.Reach(arguments.Text(0))); }
void Release(Playtester& tester, const Arguments&) { tester.Release(); }
void Back(Playtester& tester, const Arguments&) { tester.PressKey(Key::Escape); }
void Type(Playtester& tester, const Arguments& arguments) { tester.Type(arguments.Text(0)); }

void Move(Playtester& tester, const Arguments& arguments) {
  tester.MoveTo(tester.Locate(arguments.Text(0)), arguments.NumberOr(1, kDragSeconds));
}

void MoveBy(Playtester& tester, const Arguments& arguments) {
  // DOWN is negated because the pointer's y grows upwards. In a window of 1000 by 500, "move-by 10
  // 20" gives a share of 0.1,-0.2, which is 100 pixels right and 100 down.
  const Vec2 share = Vec2(arguments.Number(0), -arguments.Number(1)) / 100.f;
  tester.MoveTo(Input::PointerPosition() + share * Vec2(Screen::Size()), arguments.NumberOr(2, kDragSeconds));
}

void Drag(Playtester& tester, const Arguments& arguments) {
  // Press reads argument 0 of the same list, which is the place where the drag starts.
  Press(tester, arguments);
  tester.MoveTo(tester.Locate(arguments.Text(1)), arguments.NumberOr(2, kDragSeconds));
  tester.Release();
}

void Erase(Playtester& tester, const Arguments& arguments) {
  for (int left = arguments.Integer(0); left > 0; --left) tester.PressKey(Key::Backspace);
}

void SetPresent(Playtester& tester, const Arguments& arguments, bool present) {
  Service<FrameLoop>().SetFocused(present);
  // Only "minimised" pauses the loop on leaving; plain lose-focus takes the focus and lets it run.
  // On return the first half is false, so the pause is lifted whatever the argument.
  Service<FrameLoop>().SetPaused(!present && arguments.TextOr(0, "") == "minimised");
  tester.Frame();
}

void LoseFocus(Playtester& tester, const Arguments& arguments) { SetPresent(tester, arguments, false); }
void RegainFocus(Playtester& tester, const Arguments& arguments) { SetPresent(tester, arguments, true); }

void Resize(Playtester& tester, const Arguments& arguments) {
  Screen::SetSize({arguments.Integer(0), arguments.Integer(1)});
  tester.Frame();
}

void TapUntil(Playtester& tester, const Arguments& arguments) {
  constexpr int kMostGlances = 80;
  constexpr float kGlance = 0.5f;
  // Eighty glances of half a second give the goal about 40 seconds. It is looked for before each
  // tap, so nothing is tapped once it is shown.
  for (int glance = 0; glance < kMostGlances && !IsShown(arguments.Text(1)); ++glance) {
    const std::vector<Ref<SceneObject>> buttons = FindShown(arguments.Text(0));
    // The button is searched for afresh at each glance, as it may come and go. While something
    // covers it, the tap is left out and the loop waits.
    if (!buttons.empty() && ObstacleTo(*buttons.back()).empty()) tester.TapAt(PixelOf(*buttons.back()));
    tester.Wait(kGlance);
  }
  // Settles the result after the loop, whether it ended by the goal or by running out of glances.
  tester.WaitFor(arguments.Text(1), kGlance);
}

const ScriptCommand kCommands[] = {
    {"tap-until NAME GOAL", "taps it whenever it is offered, until GOAL is shown", TapUntil},
    {"tap PLACE", "taps it; fails if it stays hidden, covered or off the screen", Tap},
    {"drag PLACE PLACE [SECONDS]", "drags from the one to the other", Drag},
    {"press PLACE", "puts the finger down", Press},
    {"move PLACE [SECONDS]", "moves the finger there", Move},
    {"move-by RIGHT DOWN [SECONDS]", "moves the finger by percentages of the window", MoveBy},
    {"release", "lifts the finger", Release},
    {"back", "presses the back key", Back},
    {"type TEXT", "types into the field that has the keyboard", Type},
    {"erase COUNT", "presses backspace", Erase},
    {"lose-focus [minimised]", "switches to another program", LoseFocus},
    {"regain-focus", "comes back", RegainFocus},
    {"resize WIDTH HEIGHT", "resizes the window", Resize},
};

}  // namespace
}  // namespace driftshot
