#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "playtest/Registry.hpp"
#include "scenes/common/SceneParts.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"

namespace driftshot {
namespace {

void ShowAllEffects(Playtester& tester, float seconds) {
  tester.Run("skip-to MainMenu");
  Service<World>().UnloadScene();
  MainCamera(6.f).Edit<Camera>([](Camera& camera) { camera.SetBackground(Palette::Blue); }).Spawn();

  const auto row = [](float y, std::initializer_list<Builder> effects) {
    const float spacing = 20.f / effects.size();
    float x = 0.5f * spacing - 10.f;
    for (const Builder& effect : effects) effect.Spawn({.position = Vec2(std::exchange(x, x + spacing), y)});
  };
  row(4.f, {MuzzleFlash().Angle(90.f), TennisHit(), AcidHit(), AcidSpray().Angle(90.f), FireHit(),
            FireSpread().Angle(90.f), CannonHit()});
  row(1.f,
      {BounceHit(Palette::Purple), ConfettiHit(), GloveHit(), HammerHit(), LureCall(), SmallSplash(), BigSplash()});
  row(-3.f, {RocketBlast(1.2f), GrenadeBlast(1.35f), DynamiteBlast(1.8f)});
  tester.Wait(seconds);
}

const GalleryPicture kHits("shots-hits", "every hit, blast and splash as it strikes",
                           [](Playtester& tester) { ShowAllEffects(tester, 0.1f); });
const GalleryPicture kAftermath("shots-hits-later", "the same, a moment later",
                                [](Playtester& tester) { ShowAllEffects(tester, 0.35f); });

}  // namespace
}  // namespace driftshot
