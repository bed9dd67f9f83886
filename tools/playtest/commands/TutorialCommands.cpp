// Doing what the screen tells a new player to do.
#include <fmt/format.h>

#include "battle/Career.hpp"
#include "core/GameManager.hpp"
#include "core/menus/InSight.hpp"
#include "core/menus/PopUpManager.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"
#include "playtest/battle/Gunnery.hpp"
#include "tutorial/MainTutorialManager.hpp"
#include "tutorial/overlay/DragHint.hpp"
#include "tutorial/overlay/MessageTeachingFocus.hpp"

namespace driftshot {
namespace {

// Locate turns this into the point that Read and TakePrizes tap when no particular object has to
// be hit.
constexpr const char* kOpenWater = "50%,62%";
/// A step takes no tap until its backdrop has faded in.
constexpr float kSettling = 0.5f;
// In seconds: how long Hear lets a text, and CopyHand a hand, take to appear before the step
// fails.
constexpr float kLongestWait = 60.f;

// TapWildly and no-story call this before they touch the career or the game's constants, since a
// script may run them before the game is up.
void WaitForStart(Playtester& tester) {
  tester.WaitUntil("the game to start", [] { return static_cast<bool>(GameManager::Existing()); });
}

// Read, Obey and expect-label-clear start here, so all of them share one time limit and one pause
// after the text appears.
void Hear(Playtester& tester, const Arguments& arguments) {
  tester.WaitFor("TutorialSpeech/text:" + arguments.Text(0), kLongestWait);
  tester.Wait(kSettling);
}

void Read(Playtester& tester, const Arguments& arguments) {
  Hear(tester, arguments);
  tester.TapAt(tester.Locate(kOpenWater));
}

/// Fails if the hole shows a part of a picture beside its target: what lies behind the target is no neighbour.
void ExpectHoleAlone(const MessageTeachingFocus& overlay) {
  // The caller must have made sure that the step has focus data. Obey throws before it gets here
  // if there is none.
  const SceneObject& target = *overlay.ActiveTutorialData.focusData->targetTrans;
  const auto rectangle = target.Get<RectTransform>();
  const Ref<SceneObject> parent = target.Parent();
  // Without a rectangle, a parent and a grandparent there are no neighbours to compare, so the
  // check passes quietly.
  if (!rectangle || !parent || !parent->Parent()) return;
  const Rect own = rectangle->WorldBounds();
  const Rect hole = overlay.focusRect->WorldBounds();
  // The search starts two levels up, so it covers the target's siblings and also what stands
  // beside its parent.
  for (const Ref<Image>& picture : parent->Parent()->GetAllInChildren<Image>()) {
    const std::optional<Rect> area = ShownArea(picture->Object());
    // Pictures that overlap the target count as lying behind or on it. With a target from x 100 to
    // 200 and a hole from 90 to 210, at the same height, a picture from 205 to 260 fails, while
    // one from 190 to 260 is let through because it reaches the target.
    if (!area || picture->Object().IsWithin(target) || area->Overlaps(own) || !area->Overlaps(hole)) continue;
    throw PlaytestFailure(fmt::format("the hole shows a part of {}", picture->Object().Path()));
  }
}

/// Fails if the hole's label is off the screen, or lies over anything that it must leave in sight other than what the
/// hole shows and what holds the hole.
void ExpectLabelClear(const MessageTeachingFocus& overlay) {
  // A label without text or at zero alpha passes. ExpectLabelClearCommand rules out both cases
  // before it calls this, so that it cannot succeed on a label nobody sees.
  if (overlay.MessageTextUI->Text().empty() || overlay.MessageGroup->Alpha() <= 0.f) return;
  const std::string& text = overlay.MessageTextUI->Text();
  const Rect label = overlay.MessageRect->WorldBounds();
  const Rect hole = overlay.focusRect->WorldBounds();
  // The outer rectangle comes first. The whole label must fit, so one that sticks out by a little
  // fails too.
  if (!Encloses(overlay.focusRectContainer->ParentRect()->WorldBounds(), label)) {
    throw PlaytestFailure(fmt::format("the label \"{}\" is off the screen", text));
  }
  for (const Rect& area : overlay.LabelMustClear()) {
    // An area wholly inside the hole is what the hole shows, and an area around the hole is what
    // holds it. An area that merely cuts the hole's edge is still checked.
    if (Encloses(hole, area) || Encloses(area, hole) || !area.Overlaps(label)) continue;
    // The area is in world units, and a tester looks for the trouble on a screenshot, so the
    // message gives pixels.
    const Vec2 pixel = Camera::Main()->WorldToScreen(area.Centre());
    throw PlaytestFailure(
        fmt::format("the label \"{}\" lies over what must stay in sight, round {:.0f},{:.0f}", text, pixel.x, pixel.y));
  }
}

// All checks come before the tap, because the tap can move the tutorial on and change the overlay
// they look at.
void Obey(Playtester& tester, const Arguments& arguments) {
  Hear(tester, arguments);
  // The text is looked up again to climb from it to the overlay that carries the focus data.
  const auto overlay =
      FindShown("TutorialSpeech/text:" + arguments.Text(0)).front()->GetInParents<MessageTeachingFocus>();
  const auto& focus = overlay->ActiveTutorialData.focusData;
  if (!focus) throw PlaytestFailure("the step points at nothing");

  // Measured in a straight line between the two points: a hole 6 pixels right and 8 up is 10 off
  // and passes, one 9 right and 12 up is 15 off and fails.
  constexpr float kToleranceInPixels = 12.f;
  const Vec2 target = PixelOf(*focus->targetTrans);
  const float miss = glm::distance(PixelOf(overlay->focusRect->Object()), target);
  if (miss > kToleranceInPixels) throw PlaytestFailure(fmt::format("the hole is {:.0f} pixels off its target", miss));
  ExpectHoleAlone(*overlay);
  ExpectLabelClear(*overlay);
  tester.TapAt(target);
}

// Unlike Obey this taps nothing, and it treats a missing label as a failure instead of skipping
// the check.
void ExpectLabelClearCommand(Playtester& tester, const Arguments& arguments) {
  Hear(tester, arguments);
  const auto overlay =
      FindShown("TutorialSpeech/text:" + arguments.Text(0)).front()->GetInParents<MessageTeachingFocus>();
  if (!overlay->ActiveTutorialData.focusData) throw PlaytestFailure("the step points at nothing");
  if (overlay->MessageTextUI->Text().empty()) throw PlaytestFailure("the hole has no label");
  // ExpectLabelClear accepts a label that is still fading in, so the full alpha is awaited here.
  tester.WaitUntil("the label", [&] { return overlay->MessageGroup->Alpha() >= 1.f; });
  tester.Wait(kSettling);
  ExpectLabelClear(*overlay);
}

/// Presses where the hand presses, and goes where it goes.
void CopyHand(Playtester& tester, const Arguments& arguments) {
  const auto hint = tester.WaitFor(arguments.Text(0), kLongestWait)->Get<DragHint>();
  tester.Wait(kSettling);
  const Vec2 start = PixelOf(hint->Object());
  // Both ends are worked out before the press, so whatever the press does to the hint cannot bend
  // the drag.
  const Vec2 end = Camera::Main()->WorldToScreen(hint->Destination());
  tester.Press(start);
  tester.MoveTo(end, 0.9f);
  tester.Wait(0.4f);
  tester.Release();
}

/// Where an object shows in the world: its rectangle, or the pictures on and below it.
Rect ShownBounds(const SceneObject& object) {
  // A rectangle wins even if sprites hang below the object; those are measured for objects without
  // one.
  if (const auto rectangle = object.Get<RectTransform>()) return rectangle->WorldBounds();
  std::optional<Rect> bounds;
  for (const Ref<SpriteRenderer>& picture : object.GetAllInChildren<SpriteRenderer>()) {
    const Rect area = picture->Bounds();
    // The first picture starts the bounds, since a union with an empty rectangle could stretch
    // them towards the origin. Sprites from x 0 to 2 and from 3 to 5 give 0 to 5, gap included.
    bounds = bounds ? Union(*bounds, area) : area;
  }
  // An empty result would overlap nothing and let expect-in-sight pass, so it is an error.
  if (!bounds) throw PlaytestFailure(object.Path() + " shows nothing");
  return *bounds;
}

// Looks once, without waiting, and measures the first match. If no guide is shown there is nothing
// to cover it, and it passes.
void ExpectInSight(Playtester&, const Arguments& arguments) {
  const auto shown = FindShown(arguments.Text(0));
  if (shown.empty()) throw PlaytestFailure("it is not shown");
  const Rect seen = ShownBounds(*shown.front());
  for (const char* part : {"TutorialSpeech/Speech", "TutorialSpeech/Avatar"}) {
    for (const Ref<SceneObject>& guide : FindShown(part)) {
      if (ShownBounds(*guide).Overlaps(seen)) {
        throw PlaytestFailure(fmt::format("{} lies over it", guide->Path()));
      }
    }
  }
}

/// Which prizes come after which match is a matter of balance, so a journey takes whatever there is.
void TakePrizes(Playtester& tester, const Arguments&) {
  constexpr int kMostTaps = 20;
  for (int taps = 0; taps < kMostTaps; ++taps) {
    // Waiting before the look gives a window that follows the last one time to open. At one second
    // a round, 20 rounds give up after some 20 seconds.
    tester.Wait(2.f * kSettling);
    const auto& open = PopUpManager::Instance().poolList;
    // The last entry of the list decides: a guided step there is left for commands such as obey.
    if (open.empty() || open.back().As<MessageTeachingFocus>()) return;
    const auto claim = FindShown("PopUpManager/PositiveButton");
    tester.TapAt(claim.empty() ? tester.Locate(kOpenWater) : PixelOf(*claim.back()));
  }
  throw PlaytestFailure("a window stays open");
}

void TapWildly(Playtester& tester, const Arguments& arguments) {
  WaitForStart(tester);
  const int matches = Career::FinishedMatches();
  // The same seed gives the same series of draws, so a run that fails can be tried again with it.
  RandomGenerator random(tester.Options().seed);
  const auto anywhere = [&] { return Vec2(random.Value(), random.Value()) * Vec2(Screen::Size()); };
  // Unscaled time keeps the limit in real seconds even if the game slows or stops its own clock.
  const float deadline = Time::UnscaledNow() + arguments.Number(0);
  while (Career::FinishedMatches() == matches) {
    if (Time::UnscaledNow() > deadline) {
      throw PlaytestFailure(fmt::format("the match goes on, at task {}: {}",
                                        MainTutorialManager::Instance().GetCurrentTaskIndex(), DescribeBattle()));
    }
    tester.Press(anywhere());
    // About three presses in ten become drags of up to 0.3 s; the rest are released where they
    // went down.
    if (random.Value() < 0.3f) tester.MoveTo(anywhere(), random.Range(0.f, 0.3f));
    tester.Release();
    tester.Wait(random.Range(0.f, 0.1f));
  }
}

// The words in capitals stand in the order of the indexes that the functions read, so TEXT is
// Text(0). Change both together.
const ScriptCommand kCommands[] = {
    {"hear TEXT", "waits until a guide says that", Hear},
    {"read TEXT", "the same, and taps to go on", Read},
    {"obey TEXT",
     "the same, and taps what the guide points at; fails if the hole is not on it, or shows its neighbours", Obey},
    {"copy-hand NAME", "drags as that hand shows", CopyHand},
    {"expect-label-clear TEXT",
     "waits until a guide says that and the hole's label shows; fails if that lies over what must stay in sight, or "
     "off the screen",
     ExpectLabelClearCommand},
    {"expect-in-sight NAME", "fails unless it is shown with no guide's bubble or picture over it", ExpectInSight},
    {"take-prizes", "taps through the windows that are open, up to a guided step", TakePrizes},
    {"tap-wildly SECONDS", "taps and drags at random; fails unless that ends the match in time", TapWildly},
    {"no-story", "leaves out the comic",
     [](Playtester& tester, const Arguments&) {
       WaitForStart(tester);
       GameManager::Instance().GameConstants.Tutorial.SkipStory = true;
     }},
};

}  // namespace
}  // namespace driftshot
