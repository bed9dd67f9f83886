/*
 * Runs visual effects on the test frame loop and checks what is left after known amounts of time.
 * Effects are built as scene objects, frames are advanced, then particle counts, trail points or
 * blurred pixels are compared with values worked out from the settings. A Ref turns false once its
 * object is destroyed, which is how the end of an effect is seen. The last tests cover camera
 * capture without a Gpu service and PNG encoding.
 */
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/gpu/Gpu.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

using EffectsTest = EngineTest;

Ref<ParticleSystem> Spawned(const ParticleSettings& settings) {
  return Build("Effect").With<ParticleSystem>(settings).Spawn()->Get<ParticleSystem>();
}

TEST_F(EffectsTest, ABurstPlaysOnceAndGoesWhenItsChildrenAreDone) {
  const Ref<SceneObject> effect =
      Build("Splash")
          .With<ParticleSystem>({.burst = 10, .lifetime = 0.2f, .destroyWhenDone = true})
          .Child(Build("Mist").With<ParticleSystem>({.burst = 3, .delay = 0.5f, .lifetime = 0.5f}))
          .Spawn();
  RunFrames(3);
  EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 10);
  // Splash's own particles end at 0.2 s, but Mist starts at 0.5 s and lasts until 1.0 s. At about
  // 0.85 s the parent must still be there; 0.3 s later both are done.
  RunFor(0.8f);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Child(0)->Get<ParticleSystem>()->ParticleCount(), 3);
  RunFor(0.3f);
  EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, ALoopKeepsItsRateAndLeavesTheGamesRandomNumbersAlone) {
  // Matches the final draw only if the generator already stands at seed 1 here. Reseeding rewinds
  // it, so any number taken by the particles would shift that draw.
  const float undisturbed = Random::Value();
  Random::Seed(1);
  const Ref<ParticleSystem> snow = Spawned({.rate = 20.f, .loop = true, .lifetime = 2.f, .prewarm = true});
  const Ref<ParticleSystem> pulses = Spawned({.burst = 4, .duration = 0.4f, .loop = true, .lifetime = 9.f});
  RunFrames();
  EXPECT_NEAR(snow->ParticleCount(), 40, 1);
  RunFor(1.f);
  EXPECT_NEAR(snow->ParticleCount(), 40, 1);
  // Bursts at 0, 0.4 and 0.8 s give 3 * 4, and a 9 s lifetime keeps them all alive.
  EXPECT_EQ(pulses->ParticleCount(), 12);
  EXPECT_EQ(Random::Value(), undisturbed);

  snow->Stop();
  RunFor(1.f);
  // Only particles born in the last second before the stop remain: 20 a second for 1 s.
  EXPECT_NEAR(snow->ParticleCount(), 20, 1);
}

TEST_F(EffectsTest, OnlyUnscaledParticlesGoOnWhileTheGameIsPaused) {
  Time::SetScale(0.f);
  const Ref<ParticleSystem> scaled = Spawned({.burst = 1, .lifetime = 0.1f});
  const Ref<ParticleSystem> unscaled = Spawned({.burst = 1, .lifetime = 0.1f, .unscaledTime = true});
  RunFor(0.5f);
  EXPECT_TRUE(scaled->IsAlive());
  EXPECT_FALSE(unscaled->IsAlive());
}

TEST_F(EffectsTest, ATrailReachesBackItsSecondsAndShrinksAtRest) {
  const Ref<SceneObject> ball = Build("Ball").With<TrailRenderer>({.seconds = 0.25f}).Spawn();
  const Ref<TrailRenderer> trail = ball->Get<TrailRenderer>();
  for (int frame = 0; frame < 60; ++frame) {
    ball->Translate({4.f * kFrame, 0.f});
    RunFrames();
  }
  EXPECT_NEAR(trail->Points().front().x, 4.f, 1e-3f);
  // Moving 4 units a second, 0.25 s of trail reaches 1 unit behind the ball.
  EXPECT_NEAR(trail->Points().back().x, 3.f, 1e-3f);

  trail->SetEmitting(false);
  RunFor(0.3f);
  EXPECT_EQ(trail->Points().size(), 1u);
}

TEST_F(EffectsTest, ABlurSpreadsEvenlyAndFinishesOnTheFrameLoopUnlessItsOwnerIsGone) {
  Pixels spot = Pixels::Filled({21, 11}, kBlack);
  spot.At(10, 5) = Pixel::From(kWhite);
  const auto newFilter = [] {
    return Build("Blur").With<BlurFilter>({.radius = 1, .passes = 2}).Spawn()->Get<BlurFilter>();
  };
  Pixels result;
  newFilter()->Blur(spot, [&](Pixels blurred) { result = std::move(blurred); });
  const Ref<BlurFilter> doomed = newFilter();
  doomed->Blur(spot, [](Pixels) { ADD_FAILURE(); });
  doomed->Object().Destroy();
  // Still empty, as the callback waits for the frame loop; this also lets the doomed filter go
  // before it could finish.
  EXPECT_TRUE(result.data.empty());
  RunFor(0.1f);

  ASSERT_EQ(result.size, spot.size);
  // Two passes of width 3 weigh the centre 3/9 along each axis, so 1/9 overall. White spreads two
  // pixels each way, leaving (7, 5) black.
  EXPECT_NEAR(result.At(10, 5).r, 255 / 9, 1);
  EXPECT_GT(result.At(8, 3).r, 0);
  EXPECT_EQ(result.At(8, 3).r, result.At(12, 7).r);
  EXPECT_EQ(result.At(7, 5).r, 0);
  EXPECT_EQ(result.At(0, 0).a, 255);
}

TEST_F(EffectsTest, AGameWithoutAWindowTakesItsOwnPicturesWithoutGraphics) {
  const Ref<Camera> camera = Build("Camera").With<Camera>({.background = kWhite}).Spawn()->Get<Camera>();
  EXPECT_EQ(CaptureCamera(*camera, {4, 2}).data, Pixels::Filled({4, 2}, kWhite).data);
  EXPECT_EQ(FindService<Gpu>(), nullptr);
}

TEST(PixelsTest, SurviveAPngAndTurnDownWhatIsNotAPicture) {
  Pixels pixels = Pixels::Filled({3, 2}, Color::Hex(0xffc93c, 0.5f));
  pixels.At(2, 0) = Pixel::From(kClear);
  const std::optional<Pixels> decoded = DecodeImage(EncodePng(pixels));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, pixels.size);
  EXPECT_EQ(decoded->data, pixels.data);
  EXPECT_FALSE(DecodeImage("<html>Not found</html>"));
  EXPECT_FALSE(SavePng(pixels, "/no/such/folder/picture.png"));
}

}  // namespace
}  // namespace driftshot
