/*
 * Fades a world's pictures and particles by the camera's sideways distance, and switches the whole
 * group off at zero. OnStart notes each picture's own alpha and shows the right state at once;
 * Update then moves the presence towards its goal, and Show applies it.
 */
#include "effects/scenery/NearbyScenery.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {
namespace {

constexpr float kWholeWithin = 7.f;
constexpr float kGoneBeyond = 16.f;
constexpr float kQuickestFade = 0.15f;
/// Worlds that the camera passes faster than this stay hidden, and their pictures need not be loaded.
constexpr float kRushingSpeed = 60.f;

float CameraX() { return Camera::Main()->Object().Position2D().x; }

}  // namespace

void NearbyScenery::OnStart() {
  for (const Ref<SpriteRenderer>& renderer : scenery->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    m_Pictures.push_back({renderer, renderer->Alpha()});
  }
  m_LastCameraX = CameraX();
  Show(PresenceFrom(m_LastCameraX));
}

void NearbyScenery::Update() {
  const float cameraX = CameraX();
  const float travel = std::abs(cameraX - std::exchange(m_LastCameraX, cameraX));
  // At 60 frames a second the limit is 1 unit a frame; beyond it the goal is 0 however near the
  // camera is.
  const float goal = travel > kRushingSpeed * Time::UnscaledDelta() ? 0.f : PresenceFrom(cameraX);
  if (goal != m_Presence) Show(MoveTowards(m_Presence, goal, Time::UnscaledDelta() / kQuickestFade));
}

float NearbyScenery::PresenceFrom(float cameraX) const {
  // The range runs backwards, from 16 down to 7, so a distance of 11.5 gives 0.5.
  return InverseLerp(kGoneBeyond, kWholeWithin, std::abs(cameraX - Object().Position2D().x));
}

void NearbyScenery::Show(float presence) {
  m_Presence = presence;
  scenery->SetActive(presence > 0.f);
  // Scales the noted alpha, not the current one, or repeated fades would add up.
  for (const Picture& picture : m_Pictures) picture.renderer->SetAlpha(picture.fullAlpha * presence);
  scenery->ForEachInChildren<ParticleSystem>(
      [&](ParticleSystem& weather) { weather.Effect().colorOverLife = FadeInAndOut(kWhite.WithAlpha(presence)); });
}

}  // namespace driftshot
