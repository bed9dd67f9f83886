/*
 * Lets a script wait for, check, print and photograph what the running game shows, and move its
 * clock or restart it. The waiting commands poll through the Playtester up to a time limit that
 * the script may give. The expect commands look at the current state and throw PlaytestFailure if
 * it does not match, so a script has to wait for a change before it checks it. The table at the
 * end ties the script's words to the functions.
 */
#include <fmt/core.h>

#include "engine/host/Device.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/scene/World.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

// The index is that of the optional last argument; if the script leaves it out, the Playtester's
// usual patience applies.
float Patience(const Arguments& arguments, std::size_t index) {
  return arguments.NumberOr(index, Playtester::kPatience);
}

void Wait(Playtester& tester, const Arguments& arguments) { tester.Wait(arguments.Number(0)); }
void WaitFor(Playtester& tester, const Arguments& arguments) {
  tester.WaitFor(arguments.Text(0), Patience(arguments, 1));
}

// A name that was never shown counts as gone, so this passes at once for it.
void WaitGone(Playtester& tester, const Arguments& arguments) {
  const std::string& name = arguments.Text(0);
  tester.WaitUntil(
      name + " to go", [&] { return !IsShown(name); }, Patience(arguments, 1));
}

void WaitScene(Playtester& tester, const Arguments& arguments) {
  const auto isOpen = [&] { return Service<SceneLoader>().CurrentName() == arguments.Text(0); };
  tester.WaitUntil("that scene", isOpen, Patience(arguments, 1));
  // One more frame runs after the name matches, so the next command does not act in the very frame
  // of the change.
  tester.Frame();
}

void Expect(Playtester&, const Arguments& arguments) {
  const auto found = FindShown(arguments.Text(0));
  if (found.empty()) throw PlaytestFailure("it is not shown");
  const std::string texts = TextsWithin(*found.front());
  // The wanted text may be any part of the texts on or below the first match, in exactly the same
  // case.
  if (texts.find(arguments.TextOr(1, "")) == texts.npos) throw PlaytestFailure(fmt::format("it says \"{}\"", texts));
}

void ExpectCount(Playtester&, const Arguments& arguments) {
  // The signed size compares with the script's integer without a conversion to unsigned.
  const auto count = std::ssize(FindShown(arguments.Text(0)));
  if (count != arguments.Integer(1)) throw PlaytestFailure(fmt::format("there are {}", count));
}

void ExpectNo(Playtester&, const Arguments& arguments) {
  if (IsShown(arguments.Text(0))) throw PlaytestFailure("it is shown");
}

void ExpectQuit(Playtester&, const Arguments&) {
  if (!Service<Device>().IsQuitRequested()) throw PlaytestFailure("the game goes on");
}

void Dump(Playtester& tester, const Arguments& arguments) {
  // A patience of zero means the object has to be there already.
  if (arguments.Count() > 0) return PrintTree(*tester.WaitFor(arguments.Text(0), 0.f));
  for (int i = 0; i < Service<World>().RootCount(); ++i) PrintTree(Service<World>().Root(i));
}

// Sizes are rounded for printing, so a text at 27.6 is listed under the limit of 28 and yet
// printed as 28.
void SmallTexts(Playtester&, const Arguments& arguments) {
  for (const auto& [label, size] : TextsSmallerThan(arguments.NumberOr(0, 28.f))) {
    fmt::print("{} {:.0f} \"{}\"\n", label->Path(), size, TextsWithin(*label));
  }
}

// Small texts elsewhere on the screen do not matter; a label counts if it lies within the named
// object.
void ExpectReadable(Playtester& tester, const Arguments& arguments) {
  const Ref<SceneObject> within = tester.WaitFor(arguments.Text(0), 0.f);
  for (const auto& [label, size] : TextsSmallerThan(arguments.NumberOr(1, 28.f))) {
    if (label->IsWithin(*within))
      throw PlaytestFailure(fmt::format("\"{}\" is shown at {:.0f}", TextsWithin(*label), size));
  }
}

void Screenshot(Playtester& tester, const Arguments& arguments) { tester.Screenshot(arguments.Text(0)); }
void Restart(Playtester& tester, const Arguments&) { tester.Restart(); }

void MoveDate(Playtester& tester, const Arguments& arguments) {
  // Units must be spelled as here, so "day" fails. A day is a flat 24 hours.
  const std::map<std::string, double> secondsIn{{"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}};
  const auto unit = secondsIn.find(arguments.Text(1));
  if (unit == secondsIn.end()) throw PlaytestFailure("there is no such unit");
  // The product is in seconds and is then rounded to the clock's own step: 1.5 hours give 5400 s.
  tester.MoveDate(std::chrono::round<TimeSpan>(std::chrono::duration<double>(arguments.Number(0) * unit->second)));
}

const ScriptCommand kCommands[] = {
    {"wait SECONDS", "lets time pass", Wait},
    {"wait-for NAME [SECONDS]", "waits until it is shown", WaitFor},
    {"wait-gone NAME [SECONDS]", "waits until it is no longer shown", WaitGone},
    {"wait-scene SCENE [SECONDS]", "waits until that scene is open", WaitScene},
    {"expect NAME [TEXT]", "fails unless it is shown, with that text on or below it", Expect},
    {"expect-no NAME", "fails if it is shown", ExpectNo},
    {"expect-count NAME COUNT", "fails unless that many are shown", ExpectCount},
    {"expect-quit", "fails unless the game has asked to end", ExpectQuit},
    {"dump [NAME]", "prints what is shown, with texts and places", Dump},
    {"expect-readable NAME [LEAST]", "fails if a text on or below it is shown smaller than that, or 28",
     ExpectReadable},
    {"small-texts [LEAST]", "lists the texts shown smaller than that many canvas units, 28 if not said", SmallTexts},
    {"screenshot FILE", "writes a PNG", Screenshot},
    {"move-date AMOUNT UNIT", "moves the wall clock by seconds, minutes, hours or days", MoveDate},
    {"restart", "kills the game and starts it again on the same saves", Restart},
};

}  // namespace
}  // namespace driftshot
