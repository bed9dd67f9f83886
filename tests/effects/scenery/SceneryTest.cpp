/*
 * Checks the scenery in two groups. The Backdrop tests put the world data into the map manager,
 * spawn backdrops or map objects, and read colours, bounds and active states. The Scenery tests
 * build a few objects by hand for parallax, clouds, sounds and copied skeletons. Where the camera
 * is moved, frames run before the check so that the components can catch up.
 */
#include "data/design/WorldMap_SO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/scenery/Ambience.hpp"
#include "effects/scenery/SceneSounds.hpp"
#include "effects/scenery/SkeletonAnimationController.hpp"
#include "effects/scenery/WaterColor.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/World.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"
#include "support/EngineTest.hpp"
#include "support/GameDataTest.hpp"

namespace driftshot {
namespace {

Ref<Camera> SpawnCamera() { return Build("Camera").With<Camera>().Spawn()->Get<Camera>(); }

class Backdrop : public GameDataTest {
 protected:
  // The manager is a shared instance, so each test puts a fresh copy of the map data into it. The
  // camera member has an initialiser and is therefore already spawned when this body runs.
  Backdrop() { WorldMapManager::Instance().WorldMapSO = std::make_shared<WorldMap_SO>(AllWorlds()); }

  // Takes an index from 0, whereas stages count from 1; at() throws if the index is out of range.
  static const WorldMap_SO::Maps& Map(size_t index) { return WorldMapManager::Instance().WorldMapSO->_Maps.at(index); }
  // The named object must exist and carry a SpriteRenderer, since both results are dereferenced
  // directly.
  static Rect BoundsOf(std::string_view name) { return FindObject(name)->Get<SpriteRenderer>()->Bounds(); }

  Ref<Camera> camera = SpawnCamera();
};

TEST_F(Backdrop, EveryWorldDressesTheBattleInItsOwnSceneryAndColours) {
  WorldMapManager& worlds = WorldMapManager::Instance();
  for (const Models::World& world : worlds.WorldMapsInfo()->Worlds) {
    // The stage has to be set before the backdrop is spawned, because the expected scenery and
    // colours depend on it.
    worlds.SetCurrentStage(world.Stage);
    const WorldMap_SO::Maps& map = Map(world.Stage - 1);
    const Ref<SceneObject> backdrop = BattleBackdrop().Spawn();
    RunFrames(2);
    EXPECT_TRUE(backdrop->FindChild(world.Name + "(Clone)")) << world.Name;
    EXPECT_EQ(backdrop->GetInChildren<WaterColor>()->BotWater->GetColor(), map.WaterColorFront[1]);
    EXPECT_EQ(backdrop->FindChild("Sky")->Get<SpriteRenderer>()->GetGradient().top, map.SkyColorTop);
    // A world's own scenery is baked as hazy as where it stands, so that no haze need be laid over it as it is drawn.
    int hazed = 0;
    backdrop->ForEachInChildren<SpriteRenderer>([&](const SpriteRenderer& picture) {
      const std::string_view art = picture.GetSprite().Path();
      // Passes over sprites from outside Worlds/ and those in its Air and Sea folders, so that
      // both haze checks apply to the remaining world art. At least four of those sprites must
      // carry haze.
      if (!art.starts_with("Worlds/") || art.starts_with("Worlds/Air/") || art.starts_with("Worlds/Sea/")) return;
      EXPECT_EQ(picture.Flash().a, 0.f) << art;
      hazed += picture.GetSprite().Haze().a > 0.f;
    });
    EXPECT_GT(hazed, 3) << world.Name;
    backdrop->Destroy();
  }
}

TEST_F(Backdrop, SkyAndSeaLeaveNoGapInAnyView) {
  HomeBackdrop().Spawn();
  // A pose holds the camera's position in x and y and its orthographic size in z. The first, at y
  // 1.4 with size 3.2, sees from 4.6 down to -1.8.
  for (const Vec3 pose : {Vec3(-11, 1.4, 3.2), Vec3(0, 5.5, 13), Vec3(18, 12, 4.2), Vec3(275, 2.4, 6)}) {
    camera->Object().SetPosition(Vec2(pose));
    camera->SetOrthographicSize(pose.z);
    RunFrames(2);
    const Rect view = camera->View();
    // Walks the bands from top to bottom. Each has to begin at or above the line where the one
    // before ended, and to stick out of the view on both sides. The last must end below the view,
    // for the first pose below -1.8.
    float coveredDownTo = view.max.y;
    for (const char* band : {"Sky", "BackWaterFade", "BackWater", "BotWater"}) {
      const Rect bounds = BoundsOf(band);
      EXPECT_TRUE(bounds.min.x < view.min.x && bounds.max.x > view.max.x && bounds.max.y >= coveredDownTo) << band;
      coveredDownTo = bounds.min.y;
    }
    EXPECT_LT(coveredDownTo, view.min.y);
    EXPECT_TRUE(BoundsOf("Foam").min.x < view.min.x && BoundsOf("Foam").max.x > view.max.x);
  }
}

TEST_F(Backdrop, TravellingTheMapSwapsTheSceneryAndBlendsTheWater) {
  const Ref<WaterColor> water = HomeBackdrop().Spawn()->GetInChildren<WaterColor>();
  const Ref<SceneObject> first = Map(0).MapObjectPrefab.Instantiate()->Child(0);
  const Ref<SceneObject> second = Map(1).MapObjectPrefab.Instantiate({.position = Vec2(25.f, 0.f)})->Child(0);
  // Sets the first map's colours without a blend, so that the mix checked later has a known start.
  water->ChangeRawColorTo(Map(0).WaterColorFront, Map(0).WaterColorMid, Map(0).WaterColorBack);
  RunFrames(2);
  EXPECT_TRUE(first->IsActive() && !second->IsActive());

  // The camera now stands where the second map was placed, so that map's scenery has to come on
  // and the first one's go off.
  camera->Object().SetPosition(Vec2(25.f, 0.f));
  water->ChangeColorTo(Map(1).WaterColorFront, Map(1).WaterColorMid, Map(1).WaterColorBack);
  RunFor(0.25f);
  // A blend of 0.5 s that eases out quadratically is at 1 - (1 - 0.5) x (1 - 0.5) = 0.75 halfway,
  // where a linear one would be at 0.5.
  EXPECT_NEAR(water->BackWater->GetColor().b, Lerp(Map(0).WaterColorBack[0].b, Map(1).WaterColorBack[0].b, 0.75f),
              0.01f);
  RunFor(0.3f);
  EXPECT_NEAR(water->BackWater->GetColor().b, Map(1).WaterColorBack[0].b, 1e-5f);
  EXPECT_TRUE(!first->IsActive() && second->IsActive());
}

using Scenery = EngineTest;

TEST_F(Scenery, ParallaxLayersFollowTheCameraWithinTheirRanges) {
  const Ref<Camera> camera = SpawnCamera();
  const Ref<SceneObject> layer = Build("Layer").Spawn();
  Build("Parallax")
      .With<ParallaxTarget>([&](ParallaxTarget& target) {
        target._Layers = {{.Pivot = layer, .HorizontalSpeed = 100.f, .HorizontalRanges = {-2.f, 6.f}}};
      })
      .Spawn();
  // With the camera at 0 the layer sits in the middle of its range, (-2 + 6) / 2 = 2. Five units
  // to the right shift it 2 to the left. At that rate 30 units would take it to -10, so it is held
  // at -2, and -30 is held at 6 in the same way.
  for (const auto& [cameraX, layerX] : {std::pair{0.f, 2.f}, {5.f, 0.f}, {30.f, -2.f}, {-30.f, 6.f}}) {
    camera->Object().SetPosition(Vec2(cameraX, 0.f));
    RunFrames(2);
    EXPECT_NEAR(layer->LocalPosition().x, layerX, 1e-4f);
  }
}

TEST_F(Scenery, ACloudComesRoundAgain) {
  const Ref<SceneObject> cloud =
      Build("Cloud")
          .At(19.f, 3.f)
          .With<CloudsEffect>({.MoveRight = true, .StartPositionX = -20.f, .EndPositionX = 20.f, .CloudSpeed = 2.f})
          .Spawn();
  // In 1 s the cloud covers 2 units: one up to the end at 20, then one more from the start at -20,
  // which gives -19.
  RunFor(1.f);
  EXPECT_NEAR(cloud->LocalPosition().x, -19.f, 0.1f);
  EXPECT_EQ(cloud->LocalPosition().y, 3.f);
}

TEST_F(Scenery, ASoundSequenceEndsWithItsObject) {
  int completions = 0;
  const auto spawn = [&] {
    return Build("Sequence")
        .With<Tool_SoundSequence>([&](Tool_SoundSequence& sequence) {
          sequence.PlayType = PlayType::ON_ACTIVATE;
          // The infinite delay belongs to the last item and must not hold back completion, which
          // is due after the 0.5 s of the first.
          sequence.SoundItems = {{.DealyValue = 0.5f}, {.DealyValue = INFINITY}};
          sequence.OnCompleteAction.Add([&] { ++completions; });
        })
        .Spawn();
  };
  spawn();
  // Destroyed at once, this second sequence must not report, so the count ends at 1 and not 2.
  spawn()->Destroy();
  RunFor(0.4f);
  EXPECT_EQ(completions, 0);
  RunFor(0.3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Scenery, ARigCopiesItsAnimatedSourceInTheSameFrameButForThePlaceOfTheRoot) {
  const AnimationClip nod{.tracks = {{"head", Channel::Angle, Curve::Linear({{0.f, 0.f}, {1.f, 60.f}})}}};
  const auto player = std::make_shared<StateMachine>(StateMachine{{.states = {{"Nod", nod}}}});
  // The hat puts the source's head at index 1 while the rig has it at 0, so parts have to be
  // matched by name and not by index.
  const Ref<SceneObject> source = Build("core")
                                      .At(5.f, 0.f)
                                      .Angle(10.f)
                                      .Child(Build("hat"))
                                      .Child(Build("head").At(0.f, 2.f))
                                      .With<Animator>({.machine = player})
                                      .Spawn();
  const Ref<SceneObject> rig = Build("core")
                                   .Child(Build("head"))
                                   .With<SkeletonAnimationController>([&](SkeletonAnimationController& controller) {
                                     controller._SourceSkeletons = {{.SourceTarget = source}};
                                   })
                                   .Spawn();
  RunFor(0.5f);
  // The root takes over the source's angle of 10 but not its place at x = 5; the head below it
  // takes over its place as well.
  EXPECT_EQ(rig->LocalPosition(), Vec3(0.f));
  EXPECT_EQ(rig->LocalAngle(), 10.f);
  EXPECT_EQ(rig->Child(0)->LocalPosition().y, 2.f);
  EXPECT_GT(source->Child(1)->LocalAngle(), 20.f);
  // The head turns 60 degrees in a second, so a copy made one frame late would differ from the
  // source here.
  EXPECT_EQ(rig->Child(0)->LocalAngle(), source->Child(1)->LocalAngle());
}

}  // namespace
}  // namespace driftshot
