// How the raft and the camera travel from world to world at home.

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/design/WorldMap_SO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "effects/scenery/WaterColor.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/worldmap/WorldMapRewardWindow.hpp"

namespace driftshot {
namespace {

// Seconds, as are all the `speed` arguments here: they are handed to the tweens as durations, so a
// larger value means a slower move.
constexpr float kSettleSeconds = 0.2f;
/// The raft leans into its voyage a moment before it moves.
constexpr float kCastOffSeconds = 0.05f;
constexpr float kLevellingSeconds = 0.3f;
constexpr float kSkyBlendSeconds = 1.f;
constexpr float kTilt = 3.f;

// The three accessors below hand out references into this one struct, fetched by its type, so
// those who raise an event and those who listen share it.
struct TravelEvents {
  Event<const Models::World&> cameraChanged;
  Event<float, float> raftMoveStarted;
  Event<float, float> raftMoveStopped;
};

Ref<SceneObject> RaftPivot() { return HomeScreenMenu::Current()._RaftBuild.MainMenuRaftPivot; }

// Fades the shared sky gradient from the colours it has at this call to those of `look`. `from` is
// a copy, since each step overwrites `*sky`; a share of 0.5 gives the midpoint of the two.
Tween BlendSky(Owner owner, std::shared_ptr<SkyGradient> sky, const WorldMap_SO::Maps& look) {
  const auto blend = [sky, from = *sky, top = look.SkyColorTop, bottom = look.SkyColorBot](float share) {
    *sky = {._ColorA = Lerp(from._ColorA, top, share), ._ColorB = Lerp(from._ColorB, bottom, share)};
  };
  return TweenNumber(owner, 0.f, 1.f, kSkyBlendSeconds, blend);
}

}  // namespace

Event<const Models::World&>& WorldMapManager::OnCameraChanged() { return Service<TravelEvents>().cameraChanged; }
Event<float, float>& WorldMapManager::OnRaftMoveStarted() { return Service<TravelEvents>().raftMoveStarted; }
Event<float, float>& WorldMapManager::OnRaftMoveStopped() { return Service<TravelEvents>().raftMoveStopped; }

// Does nothing without a current world or during a voyage. A finished world starts the voyage that
// ends in its rewards, and otherwise raft and camera settle at the current one.
void WorldMapManager::CheckStatus() {
  if (!CurrentWorld() || IsSailing()) return;
  if (IsWorldFinished()) return OpenWorldMapsGifts();
  MoveRaftAndCameraToInitialPosition(kSettleSeconds);
}

void WorldMapManager::OpenWorldMapsGifts() {
  MoveRaftForward([this] { GiveRewards(); });
}

void WorldMapManager::GiveRewards() {
  const RewardList rewards = CollectRewardAndAdvance();
  // The list is copied into the callback, which may run after this method has returned.
  // `CurrentWorld()` is read only when the window opens.
  PopUpManager::Instance().ShowQueue([this, rewards] {
    const Template& window = GameManager::Instance().Templates->WorldMapRewardWindow;
    PopUpManager::Instance().Show<WorldMapRewardWindow>(window, {}, false)->SetData(*CurrentWorld(), rewards);
  });
}

void WorldMapManager::MoveRaftForward(Action onComplete) {
  // Wraps past the last world: with 5 worlds, a stage of 5 gives index 0. Seen from world 4 that
  // lies behind, so the raft leans by `-kTilt`.
  m_MapIndex = CurrentStage() % WorldCount();
  Sail(m_MapIndex, m_MapIndex < CurrentWorldIndex() ? -kTilt : kTilt, std::move(onComplete));
}

void WorldMapManager::MoveRaftBack(Action onComplete) {
  const int current = CurrentWorldIndex();
  // Here `m_MapIndex` is an offset from the current world. With 5 worlds and world 2 current, an
  // offset of 0 becomes -1 and leads to world 1. At an offset of -2 the first world is reached, so
  // it becomes 2 and leads to world 4.
  const bool atFirst = current + m_MapIndex <= 0;
  m_MapIndex = atFirst ? WorldCount() - current - 1 : m_MapIndex - 1;
  Sail((current + m_MapIndex) % WorldCount(), atFirst ? kTilt : -kTilt, std::move(onComplete));
}

void WorldMapManager::Sail(int index, float tilt, Action onComplete) {
  MoveRaft(index, kVoyageSeconds, tilt, std::move(onComplete));
  MoveCamera(index, kVoyageSeconds);
  // Has to follow `MoveRaft`, which puts the new sequence into `m_RaftMove`. The short settling
  // move does not come through here, so it is not recorded as a voyage.
  m_Voyage = m_RaftMove;
}

void WorldMapManager::MoveRaftAndCameraToInitialPosition(float speed) {
  MoveCamera(CurrentWorldIndex(), speed);
  MoveRaft(CurrentWorldIndex(), kSettleSeconds, 0.f, {});
}

void WorldMapManager::MoveRaft(int index, float speed, float rotDirection, Action onReach) {
  if (speed > 0.f) OnRaftMoveStarted().Invoke(rotDirection, speed);

  const Ref<SceneObject> pivot = RaftPivot();
  const auto stopped = [speed] {
    if (speed > 0.f) OnRaftMoveStopped().Invoke(0.f, 0.f);
  };
  // The old sequence moves and turns the same pivot, so it must end before a new one starts.
  m_RaftMove.Kill();
  // At a speed of 0.2 the raft leans from 0 to 0.2 seconds and slides from 0.05 to 0.25. `stopped`
  // hangs on the slide alone, and `OnReachMap` on the whole sequence.
  m_RaftMove = Sequence(pivot)
                   .Insert(kCastOffSeconds,
                           TweenLocalX(pivot, XOfWorld(index), speed).Eased(Ease::InOutSine).OnComplete(stopped))
                   .Insert(0.f, TweenAngle(pivot, rotDirection, speed))
                   .OnComplete([this, onReach] { OnReachMap(onReach); });
}

// Levelling runs on by itself, so `onReach` is called while the raft is still turning upright.
void WorldMapManager::OnReachMap(const Action& onReach) {
  TweenAngle(RaftPivot(), 0.f, kLevellingSeconds);
  if (onReach) onReach();
}

void WorldMapManager::MoveCamera(int NextMap, float speed) {
  const WorldMap_SO::Maps& look = WorldMapSO->_Maps.at(NextMap);
  if (const auto water = HomeScreenMenu::Current().MapAssetsPivot->GetInChildren<WaterColor>()) {
    water->ChangeColorTo(look.WaterColorFront, look.WaterColorMid, look.WaterColorBack);
  }

  const Ref<SceneObject> camera = Camera::Main()->Object();
  // A long move that outlasted a short one after it would leave the camera at a world without the raft.
  m_CameraMove.Kill();
  m_CameraMove = Sequence(camera)
                     .Append(TweenX(camera, XOfWorld(NextMap), speed).Eased(Ease::InOutSine))
                     .Join(BlendSky(camera, WorldMapSO->SkyMaterial, look))
                     .OnComplete([this, NextMap] { OnCameraChanged().Invoke(m_WorldInfo->Worlds.at(NextMap)); });
}

}  // namespace driftshot
