/*
 * Pictures of shots, their impacts and the clan's skills. The impacts are spawned together in an
 * otherwise empty scene, in rows before a plain blue background. The other pictures play a real
 * match: InBattle equips the player, waits for the first turn and runs a script, and UnderSkill
 * builds on it to drop a skill onto the player's raft. Effects are short, so the waits decide
 * which phase is seen.
 */
#include "battle/BattleManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/ClanSkills.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

void ShowAllEffects(Playtester& tester, float seconds) {
  tester.Run("skip-to MainMenu");
  // The menu's scene goes away along with its camera, so the next line has to bring a new one.
  Service<World>().UnloadScene();
  MainCamera(6.f).Edit<Camera>([](Camera& camera) { camera.SetBackground(Palette::Blue); }).Spawn();

  // Each row fits the narrowest screen, 4:3, which shows 16 units across.
  constexpr float kRowWidth = 15.f;
  // Divides the row into equal slots and puts each effect in the middle of its own. Three effects
  // get slots of 5 units and stand at -5, 0 and 5; seven get about 2.14 units each and start at
  // about -6.43.
  const auto row = [](float y, std::initializer_list<Builder> effects) {
    const float spacing = kRowWidth / effects.size();
    float x = 0.5f * (spacing - kRowWidth);
    // std::exchange hands out the current x and moves it one slot further in the same step.
    for (const Builder& effect : effects) effect.Spawn({.position = Vec2(std::exchange(x, x + spacing), y)});
  };
  row(4.f, {MuzzleFlash().Angle(90.f), TennisHit(), AcidHit(), AcidSpray().Angle(90.f), FireHit(),
            FireSpread().Angle(90.f), CannonHit()});
  row(1.f,
      {BounceHit(Palette::Purple), ConfettiHit(), GloveHit(), HammerHit(), LureCall(), SmallSplash(), BigSplash()});
  // Only three to a row, which gives these blasts more than twice the width of the effects above.
  row(-3.f, {RocketBlast(1.2f), GrenadeBlast(1.35f), DynamiteBlast(1.8f)});
  tester.Wait(seconds);
}

// This picture and the next spawn the same effects anew and stop at 0.1 and 0.35 seconds, so the
// two can be compared spot by spot.
const GalleryPicture kHits("shots-hits", "every hit, blast and splash as it strikes",
                           [](Playtester& tester) { ShowAllEffects(tester, 0.1f); });
const GalleryPicture kAftermath("shots-hits-later", "the same, a moment later",
                                [](Playtester& tester) { ShowAllEffects(tester, 0.35f); });

/// Equips something, starts a match, and follows a script from the player's first turn on.
auto InBattle(std::string equipment, std::string script) {
  // Both texts may be empty, as UnderSkill passes them; this leaves blank lines in the script. The
  // equipment comes before the battle command, so that the match begins with it.
  return [=](Playtester& tester) {
    tester.Run("career 4\n" + equipment + "\n battle player 0 0 3\n wait-turn\n" + script);
  };
}

// Weapons are fired straight away, while a booster has to be chosen with a tap first. A fixed wait
// picks the moment for the weapons; the dynamite waits until its Seconds object exists and then
// half a second more.
const GalleryPicture kShots[] = {
    {"shots-laser", "a laser through the other raft", InBattle("weapon FIREBALL_7", "fire\n wait 0.9")},
    {"shots-machine-gun", "a burst of fireballs", InBattle("weapon FIREBALL_3", "fire\n wait 0.5")},
    {"shots-shield", "a shield that its bearer has just fired through", InBattle("weapon CANNON_5", "fire\n wait 0.2")},
    {"shots-rocket", "a rocket in flight", InBattle("booster ROCKET", "tap _Booster_2\n fire\n wait-shot 7")},
    {"shots-dynamite", "dynamite counting down",
     InBattle("booster DYNAMITE", "tap _Booster_2\n fire\n wait-for Seconds\n wait 0.5")},
};

auto UnderSkill(Template skill, float seconds) {
  return [=](Playtester& tester) {
    InBattle("", "")(tester);
    // The battle manager is asked only now, after InBattle has started the match and the raft has
    // its place.
    skill.Instantiate({.position = BattleManager::Instance().TeamOf(kPlayerSide).RaftPivot->Position2D()});
    tester.Wait(seconds);
  };
}

const GalleryPicture kClanSkills[] = {
    {"skill-shark", "the clan's shark bites every piece", UnderSkill(SharkSkill, 2.85f)},
    {"skill-acid-rain", "the clan's acid rain", UnderSkill(AcidRainSkill, 2.2f)},
    {"skill-sleep", "the clan's sleep cloud", UnderSkill(SleepSkill, 2.f)},
};

}  // namespace
}  // namespace driftshot
