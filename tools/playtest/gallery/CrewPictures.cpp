/*
 * Lays crew members out in a grid far from the menu scene, freezes each in a chosen animation
 * pose, and points a camera of its own at them. One picture walks through the pose table, and six
 * more share out all the characters, armed and aiming. Both loops follow the same order: spawn,
 * dress, run a frame, disable the animator, then set the pose by hand. The camera is spawned last.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/Layers.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewSkins.hpp"
#include "crew/weapons/Weapon.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "playtest/Registry.hpp"
#include "scenes/templates/crew/CrewTemplates.hpp"

namespace driftshot {
namespace {

struct Pose {
  const char* state;
  /// For the aim, the arm's pose.
  float time;
};

constexpr Pose kPoses[] = {{"Idle", 0.f},      {"Aim", 0.f},      {"Aim", 0.12f},     {"Aim", 0.25f}, {"Aim", 0.5f},
                           {"Aim", 1.f},       {"Walk", 0.f},     {"Walk", 0.18f},    {"Axe", 0.4f},  {"Axe", 0.52f},
                           {"HitFront", 0.1f}, {"HitRear", 0.1f}, {"HitFront", 0.3f}, {"Die", 0.3f},  {"Swim", 0.1f},
                           {"Win", 0.f},       {"Win", 0.3f},     {"Idle", 5.f}};
constexpr int kPosesInRow = 6;
/// Far from everything that the scene shows.
constexpr Vec2 kStage{0.f, 500.f};

const GalleryPicture kCrewPoses("crew-poses", "what the crew's rig can do", [](Playtester& tester) {
  tester.Run("skip-to MainMenu");
  const auto skins = CrewSkinIds();
  for (int i = 0; i < std::ssize(kPoses); ++i) {
    // Fills rows of six from the top left. Pose 7, the second Walk, lands in column 1 of row 1, at
    // x = 1.5 - 3.85 = -2.35 and y = 1.6 - 1.7 = -0.1 from the stage.
    const Vec2 place = kStage + Vec2(1.5f * (i % kPosesInRow) - 3.85f, 1.6f - 1.7f * (i / kPosesInRow));
    const auto member = CrewMemberTemplate().Spawn({.position = place})->Get<CrewMember>();
    // Takes a different entry for each pose, counting back from the end of the list, which must
    // therefore hold at least 18 ids.
    member->SetCharacterSprites(skins.at(skins.size() - 1 - i));
    // The string_view makes this compare the text; two const char* would compare addresses.
    if (kPoses[i].state == std::string_view("Aim")) member->SpawnWeapon("", true);
    member->PickAxe->SetActive(kPoses[i].state == std::string_view("Axe"));
    tester.Frame();
    // The loop still runs a frame for each later member, so an animator left on would carry this
    // one past its pose.
    member->anim->SetEnabled(false);
    member->anim->SetFloat(CrewAnimation::AimPosition, kPoses[i].time);
    member->anim->Play(kPoses[i].state, kPoses[i].time);
  }
  const LayerMask crewAlone{Layers::Default, Layers::Character};
  Build("Camera").At(kStage).With<Camera>({2.7f, Color::Hex(0x8fd8f8), crewAlone}).Spawn();
});

/// Two crews of three, the most characters that any screen shows at once. One sheet for every character would draw far
/// more than a real screen does.
constexpr int kArmedOnSheet = 6;
// This is the step between the characters on one sheet, so kCrewArmed needs one entry for each
// sheet number from 0 to 5.
constexpr int kArmedSheets = 6;

/// Deals the characters out over the sheets, so that each shows five or six.
void ShowArmed(Playtester& tester, int sheet) {
  tester.Run("skip-to MainMenu");
  const auto skins = CrewSkinIds();
  // Six sheets of six hold 36 characters. A 37th, at index 36, would be a seventh on sheet 0 and
  // start a third row.
  if (std::ssize(skins) > kArmedSheets * kArmedOnSheet) {
    throw PlaytestFailure(fmt::format("{} characters need another crew-armed sheet", skins.size()));
  }
  const auto weapons = Locate::Services().GetWeaponSkins();
  constexpr int kInRow = 3;
  // Sheet 2 shows characters 2, 8, 14, 20, 26 and 32. Character 26 has place 4, so it stands in
  // column 1 of row 1, at (0, -1.15) from the stage.
  for (int i = sheet, place = 0; i < std::ssize(skins); i += kArmedSheets, ++place) {
    const Vec2 at = kStage + Vec2(1.6f * (place % kInRow) - 1.6f, 0.45f - 1.6f * (place / kInRow));
    const auto member = CrewMemberTemplate().Spawn({.position = at})->Get<CrewMember>();
    member->SetCharacterSprites(skins[i]);
    // Weapons start over when there are more characters than skins. The list must not be empty, as
    // its size is the divisor.
    const std::string& weapon = weapons[i % weapons.size()]->ItemId;
    member->SpawnWeapon(weapon, true)->Get<Weapon>()->SetSkinRealDataAI(weapon);
    tester.Frame();
    member->anim->SetEnabled(false);
    member->anim->SetFloat(CrewAnimation::AimPosition, 0.25f);
    member->anim->Play("Aim", 0.25f);
  }
  const LayerMask crewAlone{Layers::Default, Layers::Character};
  Build("Camera").At(kStage).With<Camera>({1.8f, Color::Hex(0x8fd8f8), crewAlone}).Spawn();
}

const GalleryPicture kCrewArmed[] = {
    {"crew-armed-1", "a sixth of the characters, each aiming a weapon skin of its own",
     [](Playtester& t) { ShowArmed(t, 0); }},
    {"crew-armed-2", "the second sixth, armed", [](Playtester& t) { ShowArmed(t, 1); }},
    {"crew-armed-3", "the third sixth, armed", [](Playtester& t) { ShowArmed(t, 2); }},
    {"crew-armed-4", "the fourth sixth, armed", [](Playtester& t) { ShowArmed(t, 3); }},
    {"crew-armed-5", "the fifth sixth, armed", [](Playtester& t) { ShowArmed(t, 4); }},
    {"crew-armed-6", "the last sixth, armed", [](Playtester& t) { ShowArmed(t, 5); }},
};

}  // namespace
}  // namespace driftshot
