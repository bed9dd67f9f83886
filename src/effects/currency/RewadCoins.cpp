/*
 * Flies pooled icons from a start point to a target and takes them back for reuse. Animate draws
 * idle icons from the front of the queue, Fly builds the timed steps of each, and Land hides the
 * icon, restores its size and returns it to the back. OnStart sets the sprites and fills the pool;
 * until the pool is filled no icon flies. The sequence that Animate returns carries an id, by
 * which OnDestroy stops it.
 */
#include "effects/currency/RewadCoins.hpp"

#include <array>

#include "core/singletons/InstanceSlot.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/host/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kLeadIn = 0.1f;
constexpr float kPreviewPunch = 0.3f;
constexpr float kPreviewSeconds = 0.2f;
constexpr float kArrivalPunch = 0.2f;
constexpr float kArrivalSeconds = 0.1f;
constexpr float kVolume = 0.5f;

/// How far a burst reaches along each axis, in canvas units.
float BurstReach(float spreadDistance) {
  // Returning early avoids a division by zero. A 1080 by 1920 screen at 100 pixels per unit with a
  // spread of 3 gives 1080 / 100 / 3 = 3.6 units.
  if (spreadDistance <= 0.f) return 0.f;
  return std::min(Screen::Width(), Screen::Height()) / Canvas::PixelsPerUnit() / spreadDistance;
}

}  // namespace

/// What the icons of one flight share. Its points are in the layer's space, so a moving camera does not shift them.
struct RewadCoins::Flight {
  Type type;
  Vec2 start;
  Vec2 end;
  Ref<SceneObject> target;
  float burstReach;
  float burstScale;
  bool preview;
  float rest;
  float durationFactor;
};

Ref<RewadCoins> RewadCoins::instance() { return StoredInstance<RewadCoins>(); }

Sequence RewadCoins::Animate(Type type, Vec2 startPos, Ref<SceneObject> endPos, int amount, Action OnComplete,
                             float StartScaleMultiplier, std::string tweenId, bool previewAnimation,
                             float previewInterval, float animDurationMult, float spreadDistance,
                             float IntervalBeforeComplete) {
  // Both points are fixed at launch, so a target that moves later is not followed.
  const Flight flight{.type = type,
                      .start = Object().ToLocal(startPos),
                      .end = Object().ToLocal(endPos->Position2D()),
                      .target = endPos,
                      .burstReach = BurstReach(spreadDistance),
                      .burstScale = StartScaleMultiplier,
                      .preview = previewAnimation,
                      .rest = previewInterval,
                      .durationFactor = animDurationMult};
  TweenID = std::move(tweenId);
  const Sequence all(this);
  all.Id(TweenID);

  // A request for 5 icons with maxCount 2 and one idle flies one. With none idle the sequence
  // holds just the closing interval and the callback.
  for (int i = 0; i < std::min(amount, maxCount) && !reward_UI_Items_Queue.empty(); ++i) {
    const Ref<SceneObject> coin = reward_UI_Items_Queue.front();
    reward_UI_Items_Queue.pop_front();
    // All start at time zero; the random durations in Fly spread their arrivals.
    all.Insert(0.f, Fly(coin, flight));
  }
  all.AppendInterval(IntervalBeforeComplete).OnComplete(std::move(OnComplete));
  return all;
}

Ref<SceneObject> RewadCoins::Setup(Ref<SceneObject> coin, Type type) const {
  // The order must match the enumerators of Type, whose value is the index.
  const std::array sprites{&HC, &SC, &XP, &ST, &SP};
  const auto index = static_cast<std::size_t>(type);
  if (index < sprites.size()) coin->Get<Image>()->SetSprite(*sprites[index]);
  return coin;
}

void RewadCoins::Prepare(int maxAmount) {
  for (int i = 0; i < maxAmount; ++i) {
    reward_UI_Items_Queue.push_back(RewardItemUI.Instantiate({.parent = Object()}));
    reward_UI_Items_Queue.back()->SetActive(false);
  }
}

void RewadCoins::PlaySound(Type) const { SoundManager::Instance().PlayGivenSound(CoinSound, MixerGroup::Sfx, kVolume); }

void RewadCoins::OnCreate() { StoredInstance<RewadCoins>() = this; }

void RewadCoins::OnStart() {
  HC = "SpriteBase/Currencies/HC";
  SC = "SpriteBase/Currencies/SC";
  XP = "SpriteBase/Currencies/XP";
  ST = "SpriteBase/Currencies/ST";
  SP = "SpriteBase/Currencies/SP";
  Prepare(maxCount);
}

Sequence RewadCoins::Fly(Ref<SceneObject> coin, const Flight& flight) {
  Setup(coin, flight.type)->SetActive(true);
  coin->SetLocalPosition(flight.start);
  // A reused icon comes back at full scale, so each flight starts again from nothing.
  coin->SetLocalScale(0.f);

  const Ref<RectTransform> rectangle = coin->Get<RectTransform>();
  const float flySeconds = Random::Range(minDuration, maxDuration) * flight.durationFactor;
  const float burstSeconds = flySeconds * flight.durationFactor;
  const float reach = flight.burstReach;
  const Vec2 offset{Random::Range(-reach, reach), Random::Range(-reach, reach)};

  const Sequence steps(this);
  steps.AppendInterval(kLeadIn)
      .Append(TweenScale(coin, flight.burstScale, burstSeconds).Eased(Ease::OutBack))
      .Join(TweenLocalPosition(coin, flight.start + offset, burstSeconds));
  if (flight.preview) {
    steps.Append(PunchScale(coin, kPreviewPunch * flight.burstScale, kPreviewSeconds, 0, std::min(1.f, burstSeconds))
                     .OnStart([this, type = flight.type] { PlaySound(type); }));
  }
  // This pause is added with or without the preview. The callback copies flight because Animate's
  // local is gone by the time the icon lands, and takes the size now, before the size tween
  // changes it.
  return steps.AppendInterval(flight.rest)
      .Append(TweenSizeDelta(rectangle, flight.target->Get<RectTransform>()->Size(), flySeconds).Eased(Ease::OutQuart))
      .Join(TweenScale(coin, 1.f, flySeconds))
      .Join(TweenLocalPosition(coin, flight.end, flySeconds).Eased(easeType))
      .AppendCallback([this, coin, flight, size = rectangle->SizeDelta()] { Land(coin, size, flight); });
}

void RewadCoins::Land(Ref<SceneObject> coin, Vec2 size, const Flight& flight) {
  // The target may be gone by now. Skipping one that is already tweening keeps icons landing close
  // together from piling punches onto its scale.
  if (flight.target && !IsTweening(flight.target)) PunchScale(flight.target, kArrivalPunch, kArrivalSeconds, 1);
  PlaySound(flight.type);
  coin->SetActive(false);
  coin->Get<RectTransform>()->SetSizeDelta(size);
  reward_UI_Items_Queue.push_back(coin);
}

}  // namespace driftshot
