#pragma once

#include <deque>
#include <string>

#include "effects/Configured.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

struct RewadCoinsSettings {
  /// An image with a rectangle.
  Template RewardItemUI;
  /// The size of the pool, which all flights share.
  int maxCount = 2;
  /// The range of an icon's time for springing out, and again for flying.
  float minDuration = 0.f;
  float maxDuration = 0.f;
  Ease easeType = Ease::OutSine;
  AudioClip CoinSound;
};

/// Makes a reward burst into icons that fly to the counter that receives it. The counter's text is the caller's.
class RewadCoins : public Configured<RewadCoinsSettings> {
 public:
  enum class Type { HC, SC, XP, ST, SP };
  using Configured::Configured;

  /// The one that was created last.
  static Ref<RewadCoins> instance();

  /// Flies as many of `amount` icons as are idle from a point of the world to a rectangle.
  /// With `previewAnimation` each bounces and chimes once it is out; it then rests for `previewInterval`.
  /// The burst reaches as far as the screen's shorter side divided by `spreadDistance`, or nowhere if that is 0.
  Sequence Animate(Type type, Vec2 startPos, Ref<SceneObject> endPos, int amount, Action OnComplete = {},
                   float StartScaleMultiplier = 1.f, std::string tweenId = "Reward", bool previewAnimation = true,
                   float previewInterval = 0.5f, float animDurationMult = 1.f, float spreadDistance = 3.f,
                   float IntervalBeforeComplete = 0.f);

  /// Gives an icon the picture of a kind.
  Ref<SceneObject> Setup(Ref<SceneObject> coin, Type type) const;
  /// Adds icons to the pool.
  void Prepare(int maxAmount);
  void PlaySound(Type type) const;

  /// The id of the latest flight.
  std::string TweenID = "Reward";

 private:
  struct Flight;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { KillTweens(TweenID); }
  Sequence Fly(Ref<SceneObject> coin, const Flight& flight);
  void Land(Ref<SceneObject> coin, Vec2 size, const Flight& flight);

  std::deque<Ref<SceneObject>> reward_UI_Items_Queue;
  Sprite HC, SC, XP, ST, SP;
};

}  // namespace driftshot
