#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/timing/Tween.hpp"

namespace driftshot {

/// What a `Tween` handle stands for: a stretch of time with delay, loops and callbacks. By itself it moves nothing.
class TweenNode : public Tracked {
 public:
  TweenNode(Owner movedTarget, double seconds) : target(movedTarget), duration(seconds) {}

  bool IsDead() const { return killed || target.Expired() || owner.Expired(); }
  bool IsEndless() const { return loops < 0; }
  bool IsComplete() const { return m_Complete; }
  /// From its start to its end, the delay included. An endless one counts one loop.
  double Length() const { return delay + duration * std::max(loops, 1); }

  void Advance(double seconds) { Seek(m_Time + seconds); }
  /// Shows the state at that time since its start, and runs the callbacks on the way there.
  void Seek(double time);
  /// Goes back to before its start, without callbacks.
  void Reset();

  Owner target;
  Owner owner;
  std::string id;
  double duration;
  double delay = 0.0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> customEase;
  bool unscaled = false;
  bool late = false;
  bool paused = false;
  bool killed = false;
  Action onStart;
  Action onUpdate;
  Action onLoop;
  Action onComplete;

 protected:
  /// Shows the eased share `progress` of loop number `loop`.
  virtual void Show(float /*progress*/, int /*loop*/) {}
  virtual void ShowStart() {}

 private:
  void ShowShare(double share);
  void Call(const Action& callback) const;

  double m_Time = 0.0;
  int m_Loop = 0;
  bool m_Started = false;
  bool m_Complete = false;
};

/// Moves a property from a start value to an end value, or along a path of offsets from the start.
class PropertyTween : public TweenNode {
 public:
  PropertyTween(TweenedProperty moved, glm::vec4 endValue, double seconds)
      : TweenNode(moved.target, seconds), property(std::move(moved)), end(endValue) {}

  TweenedProperty property;
  std::optional<glm::vec4> start;
  glm::vec4 end;
  bool relative = false;
  /// Evenly spread offsets, which take the place of `end`.
  std::vector<glm::vec4> path;

 private:
  void Show(float progress, int loop) override;
  void ShowStart() override;
};

/// Plays other nodes, each from its own start time.
class SequenceNode : public TweenNode {
 public:
  explicit SequenceNode(Owner ownedBy) : TweenNode(ownedBy, 0.0) { ease = Ease::Linear; }

  void Insert(double at, std::unique_ptr<TweenNode> node);

  double lastAppendedAt = 0.0;

 private:
  struct Item {
    double at;
    std::unique_ptr<TweenNode> node;
  };

  void Show(float progress, int loop) override;
  void ShowStart() override;

  std::vector<Item> m_Items;
  double m_Shown = 0.0;
};

}  // namespace driftshot
