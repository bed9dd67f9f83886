/*
 * Builds the state machine that animates a crew member from four layers: poses of the whole body,
 * with breathing, blinking and recoil added on top. A clip's tracks find their bones by name, so
 * those names have to match the rig's, and the pose clips also choose the face to show. Values are
 * offsets from the rig's rest, so 0 means no change, even for a scale. The names in CrewAnimation
 * drive the pose layer from state to state, and brief states come back through Idle. The finished
 * machine is const and shared.
 */
#include "crew/CrewAnimation.hpp"
#include "crew/aiming/AimRules.hpp"
#include "engine/base/Services.hpp"
#include "scenes/templates/crew/CrewParts.hpp"

// An arm at 0 degrees points forward. The children of the spine's bones move in its units: X is a tenth of a world
// unit upwards, and Y a tenth backwards.

namespace driftshot {
namespace {

using enum Channel;
using Track = AnimationClip::Track;

// Straight down is -90, so the free arm hangs 15 degrees behind that, and the weapon arm 28
// degrees in front of it.
constexpr float kFreeArmHangs = -105.f;
constexpr float kWeaponArmHangs = -62.f;

/// The children of the rig's "Faces", in order.
enum class Mood { Own, Scared, KnockedOut, Cheer };

// A curve carries floats, so the mood travels as its number and is rounded back to the index of a
// child. Scared is 1, which turns child 1 on and the others off. The enum and the children of
// "Faces" must therefore stay in the same order.
AnimationClip::CustomTrack Showing(Mood mood) {
  const auto show = [](SceneObject& faces, float shown) {
    for (int i = 0; i < faces.ChildCount(); ++i) faces.Child(i)->SetActive(i == RoundToInt(shown));
  };
  return {"Faces", show, Curve::Constant(static_cast<float>(mood))};
}

Track Held(std::string bone, Channel channel, float value) {
  return {std::move(bone), channel, Curve::Constant(value)};
}

// Each key is a time and a value, listed in rising time.
Track Keys(std::string bone, Channel channel, std::initializer_list<Vec2> keys) {
  return {std::move(bone), channel, Curve::Smooth(keys)};
}

/// Goes from one value to the other and back in that time.
Track Swing(std::string bone, Channel channel, float length, float from, float to) {
  // The first and last values are equal, so a looping clip has no jump where it starts over. With
  // a length of 0.36, the bone reaches `to` at 0.18 and is back at 0.36.
  return Keys(std::move(bone), channel, {{0.f, from}, {length / 2.f, to}, {length, from}});
}

AnimationClip Idle() {
  // A slow sway against the raft's rocking, and a look up at the sky.
  constexpr float length = 7.2f;
  // A clip lists its length, whether it loops, its bone tracks and its custom tracks. The rig
  // sways twice in one loop, once every 3.6 s, while the weapon arm rises by 10 degrees and sinks
  // again just once, so the two don't look locked together.
  return {length,
          true,
          {Keys("Rig", Angle, {{0.f, -1.5f}, {1.8f, 1.5f}, {3.6f, -1.5f}, {5.4f, 1.5f}, {length, -1.5f}}),
           Keys("Head", Angle, {{0.f, 0.f}, {2.f, -3.f}, {4.f, 0.f}, {4.4f, 9.f}, {5.6f, 8.f}, {6.1f, 0.f}}),
           Held("ShoulderLeft", Angle, kFreeArmHangs),
           Keys("ShoulderRight", Angle,
                {{0.f, kWeaponArmHangs}, {3.6f, kWeaponArmHangs + 10.f}, {length, kWeaponArmHangs}})},
          {Showing(Mood::Own)}};
}

/// From the steepest aim to the lowest. To aim high it steps back and rises on tiptoe, which lifts the line of fire
/// clear of a wall one cell high. Nothing but the shoulder may turn the weapon.
AnimationClip Aim() {
  // Gives the full value at 0.08, near the steepest aim, and lets it fade to nothing just past the
  // level pose. From there down to the lowest aim the stance adds nothing.
  const auto whenSteep = [](std::string bone, Channel channel, float value) {
    return Keys(std::move(bone), channel, {{0.08f, value}, {kLevelPose + 0.05f, 0.f}});
  };
  // AimPosition picks the place in this clip instead of time, hence the length of 1. The
  // shoulder's curve has to be linear for equal steps of the position to turn the weapon by equal
  // angles. Halfway the arm is at -kWristAngle, and the wrist's own turn brings the line of fire
  // to 0. The body may lean because the arm does not hang from it, but an Angle track on "Rig"
  // would turn the weapon too.
  return {
      1.f,
      false,
      {{"ShoulderRight", Angle, Curve::Linear({{0.f, kSteepestAim - kWristAngle}, {1.f, -kSteepestAim - kWristAngle}})},
       whenSteep("Rig", X, -0.19f),
       whenSteep("Rig", Y, 0.05f),
       whenSteep("ShoulderRight", X, 0.45f),
       whenSteep("LegLeft", ScaleY, 0.4f),
       whenSteep("LegRight", ScaleY, 0.55f),
       whenSteep("LegLeft", Angle, -6.f),
       whenSteep("LegRight", Angle, 24.f),
       whenSteep("Body", Angle, 7.f),
       whenSteep("Head", Y, 0.55f),
       whenSteep("ShoulderLeft", Y, 0.25f),
       {"Head", Angle, Curve::Linear({{0.f, 19.f}, {kLevelPose, 0.f}, {1.f, -13.f}})},
       {"ShoulderLeft", Angle, Curve::Linear({{0.f, -150.f}, {1.f, -105.f}})}},
      {Showing(Mood::Own)}};
}

AnimationClip Walk() {
  // One loop is two steps: the legs swing against each other once, and the rig bobs up twice, at
  // 0.09 and at 0.27.
  constexpr float length = 0.36f;
  return {length,
          true,
          {Swing("LegLeft", Angle, length, 22.f, -42.f), Swing("LegRight", Angle, length, -18.f, 44.f),
           Swing("ShoulderLeft", Angle, length, -145.f, -65.f), Swing("ShoulderRight", Angle, length, -30.f, -100.f),
           Keys("Rig", Y, {{0.f, 0.f}, {0.09f, 0.045f}, {0.18f, 0.f}, {0.27f, 0.045f}, {length, 0.f}}),
           Held("Rig", Angle, -7.f), Swing("Head", Angle, length, 2.f, 6.f), Swing("Back", Angle, length, -20.f, -8.f)},
          {Showing(Mood::Own)}};
}

AnimationClip Swim() {
  // Each arm makes one full turn a loop, always the same way. 180 and -180 are the same direction,
  // as are 0 and -360, so starting over doesn't show. The arms stay half a turn apart.
  constexpr float length = 0.7f;
  return {length,
          true,
          {Held("Rig", Angle, -20.f),
           Swing("Rig", Y, length, -0.03f, 0.04f),
           Held("Head", Angle, 15.f),
           {"ShoulderLeft", Angle, Curve::Linear({{0.f, 180.f}, {length, -180.f}})},
           {"ShoulderRight", Angle, Curve::Linear({{0.f, 0.f}, {length, -360.f}})},
           Swing("LegLeft", Angle, length, 25.f, -25.f),
           Swing("LegRight", Angle, length, -25.f, 25.f)},
          {Showing(Mood::Scared)}};
}

/// `away` is 1 for a blow from the front, and -1 for one from behind.
AnimationClip Hit(float away) {
  // The sign of `away` turns only the rig and the head: a blow from the front throws the rig 24
  // degrees back at 0.06 s, and one from behind 24 degrees forward. Arms and legs flail alike in
  // both. The arms don't end where Idle holds them, so the blend into Idle covers the rest.
  constexpr float length = 0.7f;
  return {length,
          false,
          {Keys("Rig", Angle,
                {{0.f, 0.f}, {0.06f, 24.f * away}, {0.35f, 10.f * away}, {0.55f, -5.f * away}, {length, 0.f}}),
           Keys("Rig", ScaleX, {{0.f, 0.f}, {0.05f, 0.18f}, {0.18f, -0.1f}, {0.4f, 0.f}}),
           Keys("Rig", ScaleY, {{0.f, 0.f}, {0.05f, -0.16f}, {0.18f, 0.12f}, {0.4f, 0.f}}),
           Keys("Head", Angle, {{0.f, 0.f}, {0.1f, 22.f * away}, {0.4f, -6.f * away}, {length, 0.f}}),
           Keys("Hat", Y, {{0.f, 0.f}, {0.18f, 0.07f}, {0.4f, 0.f}}),
           Keys("ShoulderLeft", Angle,
                {{0.f, kFreeArmHangs}, {0.1f, -215.f}, {0.25f, -165.f}, {0.4f, -205.f}, {length, -120.f}}),
           Keys("ShoulderRight", Angle,
                {{0.f, kWeaponArmHangs}, {0.1f, 35.f}, {0.25f, -15.f}, {0.4f, 25.f}, {length, -45.f}}),
           Keys("LegLeft", Angle, {{0.f, 0.f}, {0.15f, -35.f}, {0.4f, 20.f}, {length, 0.f}}),
           Keys("LegRight", Angle, {{0.f, 0.f}, {0.15f, 45.f}, {0.4f, -10.f}, {length, 0.f}})},
          {Showing(Mood::Scared)}};
}

AnimationClip Die() {
  // The rig tips past lying flat, to 160 degrees, and the clip doesn't loop. No transition leads
  // from here to Idle, so a fallen member isn't stood up again by the clip's end.
  constexpr float length = 1.4f;
  return {length,
          false,
          {Keys("Rig", Angle, {{0.f, 0.f}, {0.5f, 95.f}, {length, 160.f}}),
           Keys("Rig", ScaleY, {{0.f, 0.f}, {0.06f, -0.2f}, {0.22f, 0.12f}, {0.5f, 0.f}}),
           Keys("Hat", Y, {{0.f, 0.f}, {0.25f, 0.12f}, {0.7f, 0.04f}}),
           Keys("Head", Angle, {{0.f, 0.f}, {0.2f, 20.f}, {0.8f, -12.f}}),
           Keys("ShoulderLeft", Angle, {{0.f, kFreeArmHangs}, {0.25f, -200.f}}),
           Keys("ShoulderRight", Angle, {{0.f, kWeaponArmHangs}, {0.25f, 30.f}}),
           Keys("LegLeft", Angle, {{0.f, 0.f}, {0.3f, 30.f}}), Keys("LegRight", Angle, {{0.f, 0.f}, {0.3f, 55.f}})},
          {Showing(Mood::KnockedOut)}};
}

AnimationClip Win() {
  // One hop a loop. At both ends the rig is at its lowest, wider by 0.12 and flatter by 0.12, so
  // the landing of one hop is the crouch for the next. The top comes at 0.3, where the legs are
  // spread and the arms are highest.
  constexpr float length = 0.6f;
  return {length,
          true,
          {Keys("Rig", Y, {{0.f, -0.045f}, {0.14f, 0.13f}, {0.3f, 0.22f}, {0.46f, 0.13f}, {length, -0.045f}}),
           Keys("Rig", ScaleX, {{0.f, 0.12f}, {0.12f, -0.06f}, {0.48f, -0.03f}, {length, 0.12f}}),
           Keys("Rig", ScaleY, {{0.f, -0.12f}, {0.12f, 0.08f}, {0.48f, 0.03f}, {length, -0.12f}}),
           Swing("ShoulderLeft", Angle, length, -160.f, -215.f), Swing("ShoulderRight", Angle, length, -15.f, 40.f),
           Swing("LegLeft", Angle, length, 0.f, -28.f), Swing("LegRight", Angle, length, 0.f, 28.f),
           Swing("Head", Angle, length, -3.f, 10.f), Keys("Hat", Y, {{0.25f, 0.f}, {0.46f, 0.04f}, {length, 0.f}})},
          {Showing(Mood::Cheer)}};
}

/// The blow lands at 0.5 s.
AnimationClip Axe() {
  // The arm drops from 50 to -35 degrees between 0.41 and 0.5. The rig, the free arm and the right
  // leg have a key at 0.5 as well, so to move the blow, move all of these together.
  constexpr float length = 0.9f;
  return {length,
          false,
          {Keys("ShoulderRight", Angle,
                {{0.f, -30.f}, {0.3f, 42.f}, {0.41f, 50.f}, {0.5f, -35.f}, {0.7f, -30.f}, {length, -50.f}}),
           Keys("ShoulderRight", Y, {{0.f, 0.f}, {0.3f, -0.6f}, {0.6f, 0.f}}),
           Keys("Rig", Angle, {{0.f, 0.f}, {0.4f, 12.f}, {0.5f, -15.f}, {0.68f, -12.f}, {length, 0.f}}),
           Keys("Rig", X, {{0.f, 0.f}, {0.4f, -0.1f}, {0.5f, 0.08f}, {0.68f, 0.06f}, {length, 0.f}}),
           Keys("ShoulderLeft", Angle, {{0.f, kFreeArmHangs}, {0.4f, -70.f}, {0.5f, -170.f}, {length, kFreeArmHangs}}),
           Keys("LegRight", Angle, {{0.f, 0.f}, {0.36f, 35.f}, {0.5f, 15.f}, {length, 0.f}}),
           Keys("Hat", Y, {{0.48f, 0.f}, {0.58f, 0.04f}, {0.72f, 0.f}})},
          {Showing(Mood::Own)}};
}

AnimationLayer Poses() {
  // The states and transitions hold strings, and a string_view does not turn into one by itself.
  const auto name = [](std::string_view parameter) { return std::string(parameter); };
  AnimationLayer layer{.states = {{"Idle", Idle()},
                                  {.name = "Aim", .clip = Aim(), .scrubbedBy = name(CrewAnimation::AimPosition)},
                                  {"Walk", Walk()},
                                  {"HitFront", Hit(1.f)},
                                  {"HitRear", Hit(-1.f)},
                                  {"Axe", Axe()},
                                  {"Win", Win()},
                                  {"Die", Die()},
                                  {"Swim", Swim()}}};
  auto& ways = layer.transitions;
  // Dying and swimming name no state to come from, so they aren't tied to the list of living
  // states below.
  ways.push_back({.to = "Die", .trigger = name(CrewAnimation::Die), .blend = 0.05f});
  ways.push_back({.to = "Swim", .trigger = name(CrewAnimation::Swim), .blend = 0.25f});
  // Win, Die and Swim are left out, so a late hit or a walk can't pull a member out of them. A
  // trigger may also lead back to its own state, such as a second HitFront during the first.
  for (const char* alive : {"Idle", "Aim", "Walk", "HitFront", "HitRear", "Axe"}) {
    ways.push_back({.from = alive, .to = "Win", .trigger = name(CrewAnimation::Win)});
    ways.push_back({.from = alive, .to = "HitFront", .trigger = name(CrewAnimation::HitFront), .blend = 0.03f});
    ways.push_back({.from = alive, .to = "HitRear", .trigger = name(CrewAnimation::HitRear), .blend = 0.03f});
    ways.push_back({.from = alive, .to = "Axe", .trigger = name(CrewAnimation::Axe)});
    ways.push_back({.from = alive, .to = "Walk", .trigger = name(CrewAnimation::Walk)});
  }
  // These end by themselves and go to Idle, whose own transitions then pick up what still holds. A
  // member hit while aiming goes from Aim to HitFront to Idle, and on to Aim if WeaponState is
  // still on.
  for (const char* brief : {"HitFront", "HitRear", "Axe"}) ways.push_back({.from = brief, .to = "Idle", .atEnd = true});
  // There is no direct way between Walk and Aim by these switches: a walking member passes through
  // Idle once IsWalking is off.
  ways.push_back({.from = "Idle", .to = "Walk", .whenOn = name(CrewAnimation::IsWalking)});
  ways.push_back({.from = "Walk", .to = "Idle", .whenOff = name(CrewAnimation::IsWalking)});
  ways.push_back({.from = "Idle", .to = "Aim", .whenOn = name(CrewAnimation::WeaponState)});
  ways.push_back({.from = "Aim", .to = "Idle", .whenOff = name(CrewAnimation::WeaponState), .blend = 0.25f});
  return layer;
}

/// Leaves the weapon arm alone, so that the aim holds still.
AnimationLayer Breathing() {
  // The head and the free arm don't hang from the body, so they need tracks of their own to rise
  // with the chest. In the spine's units the head's 0.18 is 0.018 of a world unit.
  constexpr float length = 1.8f;
  const AnimationClip breath{
      length,
      true,
      {Swing("Body", ScaleY, length, 0.f, 0.06f), Swing("Body", ScaleX, length, 0.f, 0.02f),
       Keys("Head", X, {{0.f, 0.02f}, {0.15f, 0.f}, {1.05f, 0.18f}, {length, 0.02f}}),
       Swing("ShoulderLeft", X, length, 0.f, 0.12f), Swing("ShoulderLeft", Angle, length, 4.f, -5.f),
       Swing("Back", Angle, length, 4.f, -4.f)}};
  return {.states = {{"Breathe", breath}}, .additive = true};
}

/// At uneven times, and once twice in a row.
AnimationLayer Blinking() {
  // The lids take 0.07 s to close and as long to open. Shut is -0.9 and not -1, which leaves a
  // tenth of the eye's height as a thin line.
  constexpr float kHalfBlink = 0.07f;
  constexpr float kShut = -0.9f;
  std::vector<Curve::Key> lids;
  // Keys go in by rising time, so two blinks must be more than 0.14 s apart. The closest pair just
  // fits: the first is open again at 4.27, and the next starts at 4.38.
  for (const float at : {1.f, 4.2f, 4.45f, 8.3f}) {
    lids.insert(lids.end(), {{at - kHalfBlink, 0.f}, {at, kShut}, {at + kHalfBlink, 0.f}});
  }
  // The last blink is at 8.3, so with this length the next loop's first one follows after 3.4 s.
  // The tracks name the sockets of the member's own eyes; the other faces' eyes have other names
  // and don't blink.
  const AnimationClip blinks{
      10.7f, true, {{"LeftEye_socket", ScaleY, Curve(lids)}, {"RightEye_socket", ScaleY, Curve(lids)}}};
  return {.states = {{"Blink", blinks}}, .additive = true};
}

/// A shove that does not turn the weapon, since more shots may follow along the same line.
AnimationLayer Recoil() {
  constexpr float length = 0.4f;
  // Springs a little past rest on the way back: a kick of 12 degrees swings to -1.8 at 0.22 s
  // before it settles at 0.
  const auto kick = [](std::string bone, Channel channel, float value) {
    return Keys(std::move(bone), channel, {{0.f, 0.f}, {0.04f, value}, {0.22f, -0.15f * value}, {length, 0.f}});
  };
  const AnimationClip clip{length,
                           false,
                           {kick("Rig", X, -0.07f), kick("ShoulderRight", Y, 0.7f), kick("Head", Angle, 12.f),
                            kick("Hat", Y, 0.035f), kick("Body", Angle, 8.f), kick("ShoulderLeft", Angle, -45.f)}};
  // Nothing leads back to Steady, and nothing has to: the clip ends with each offset at 0, which
  // looks the same. It also starts at 0, so leaving Steady without a blend makes no jump.
  return {.states = {{"Steady"}, {"Recoil", clip}},
          .transitions = {{.to = "Recoil", .trigger = std::string(CrewAnimation::Recoil), .blend = 0.f}},
          .additive = true};
}

// Keeps one built machine for reuse, so that the clips aren't put together anew for each member.
struct SharedAnimations {
  std::shared_ptr<const StateMachine> machine =
      std::make_shared<StateMachine>(StateMachine{Poses(), Breathing(), Blinking(), Recoil()});
};

}  // namespace

// The machine is handed out as const because its holders share it; a change for one would show on
// the others.
std::shared_ptr<const StateMachine> CrewAnimations() { return Service<SharedAnimations>().machine; }

}  // namespace driftshot
