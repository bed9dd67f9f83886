/*
 * Creates tweens, hands out handles to them and advances them twice a frame, the late ones in a
 * phase of their own. The nodes belong to one TweenPlayer, and the chained setters write straight
 * into a node through its handle. Adding a tween to a sequence moves its node out of the player,
 * so from then on the sequence drives it and searches by id or owner no longer find it. Ended
 * nodes are dropped at the end of either pass.
 */
#include "engine/timing/Tween.hpp"

#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/FrameLoop.hpp"
#include "engine/timing/Time.hpp"
#include "engine/timing/TweenNode.hpp"

namespace driftshot {
namespace {

bool HasEnded(const TweenNode& node) { return node.IsDead() || node.IsComplete(); }

/// Owns and advances every tween that is not part of a sequence.
class TweenPlayer {
 public:
  // The callbacks hold `this`, so the player must stay where it was built.
  TweenPlayer() {
    Service<FrameLoop>().On(Phase::Tweens).Add([this] { Advance(false); });
    Service<FrameLoop>().On(Phase::LateTweens).Add([this] { Advance(true); });
  }

  Tween Add(std::unique_ptr<TweenNode> node) { return Tween(m_Nodes.emplace_back(std::move(node)).get()); }

  /// Gives a node up, leaving a gap so that a walk through the list is not disturbed.
  std::unique_ptr<TweenNode> Take(Ref<TweenNode> node) {
    const auto found = std::ranges::find(m_Nodes, node.Get(), &std::unique_ptr<TweenNode>::get);
    return found == m_Nodes.end() ? nullptr : std::move(*found);
  }

  template <class Predicate>
  std::vector<Tween> Find(Predicate matches) const {
    // Handles are collected first, so callers can kill or complete tweens, whose callbacks may add
    // others, without walking the live list.
    std::vector<Tween> found;
    for (const auto& node : m_Nodes) {
      if (node && !HasEnded(*node) && matches(*node)) found.emplace_back(node.get());
    }
    return found;
  }

  RandomGenerator shakes;

 private:
  void Advance(bool late) {
    // Tweens added by callbacks during the pass wait for the next one. The list is indexed afresh
    // each time because such additions can move its storage.
    for (std::size_t i = 0, count = m_Nodes.size(); i < count; ++i) {
      TweenNode* node = m_Nodes[i].get();
      if (!node || node->late != late || node->paused || node->IsComplete()) continue;
      try {
        node->Advance(node->unscaled ? Time::UnscaledDelta() : Time::Delta());
      } catch (...) {
        // A tween that throws is killed, or it would throw again every frame.
        node->killed = true;
        ReportException(node->target);
      }
    }
    std::erase_if(m_Nodes, [](const auto& node) { return !node || HasEnded(*node); });
  }

  std::vector<std::unique_ptr<TweenNode>> m_Nodes;
};

TweenPlayer& Player() { return Service<TweenPlayer>(); }

std::vector<Tween> TweensWith(std::string_view id) {
  // An empty id matches nothing; otherwise it would pick out all the tweens that were never given
  // one.
  return Player().Find([&](const TweenNode& node) { return !id.empty() && node.id == id; });
}

std::vector<Tween> TweensOf(Owner whose) {
  return Player().Find([&](const TweenNode& node) { return whose && (node.target == whose || node.owner == whose); });
}

template <class Field, class Value>
Tween Set(Ref<TweenNode> node, Field TweenNode::*field, Value&& value) {
  // An empty handle is passed through, so a chain of setters also works on the result of a TweenTo
  // without a target.
  if (node) (*node).*field = std::forward<Value>(value);
  return Tween(node);
}

/// A tween out along `swing(0)`, `swing(1)` and so on, each weaker than the last, and home again.
template <class Swing>
Tween Swinging(TweenedProperty property, float duration, int vibrato, Swing swing) {
  // At vibrato 10 and 0.5 s there are 4 swings, weighted 1, 0.75, 0.5 and 0.25. With home at both
  // ends that makes 5 legs, or 10 a second. Very short tweens still get one swing.
  const int swings = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration) - 1);
  auto node = std::make_unique<PropertyTween>(std::move(property), glm::vec4(0.f), duration);
  node->path.emplace_back(0.f);
  for (int i = 0; i < swings; ++i) node->path.push_back(swing(i) * (1.f - static_cast<float>(i) / swings));
  node->path.emplace_back(0.f);
  return Player().Add(std::move(node));
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return Set(m_Node, &TweenNode::ease, ease); }
// A curve takes precedence over a named ease, whichever was set last.
Tween Tween::Eased(Curve curve) const { return Set(m_Node, &TweenNode::customEase, std::move(curve)); }
Tween Tween::Delay(float seconds) const { return Set(m_Node, &TweenNode::delay, seconds); }
Tween Tween::Unscaled(bool unscaled) const { return Set(m_Node, &TweenNode::unscaled, unscaled); }
Tween Tween::Late() const { return Set(m_Node, &TweenNode::late, true); }
Tween Tween::Id(std::string_view id) const { return Set(m_Node, &TweenNode::id, id); }
Tween Tween::OwnedBy(Owner owner) const { return Set(m_Node, &TweenNode::owner, owner); }
Tween Tween::OnStart(Action action) const { return Set(m_Node, &TweenNode::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return Set(m_Node, &TweenNode::onUpdate, std::move(action)); }
Tween Tween::OnLoop(Action action) const { return Set(m_Node, &TweenNode::onLoop, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(m_Node, &TweenNode::onComplete, std::move(action)); }

Tween Tween::Loops(int count, LoopType type) const {
  Set(m_Node, &TweenNode::loopType, type);
  return Set(m_Node, &TweenNode::loops, count);
}

Tween Tween::Relative(bool relative) const {
  if (const auto tween = m_Node.As<PropertyTween>()) tween->relative = relative;
  return *this;
}

Tween Tween::From(TweenValue start) const {
  if (const auto tween = m_Node.As<PropertyTween>(); tween && IsActive()) {
    // With a start in place, the first update no longer reads one from the property.
    tween->start = start.numbers;
    tween->property.set(start);
  }
  return *this;
}

bool Tween::IsActive() const { return m_Node && !HasEnded(*m_Node); }
bool Tween::IsPlaying() const { return IsActive() && !m_Node->paused && !m_Node->IsComplete(); }

void Tween::Kill(Finish finish) const {
  // Has to come before the kill, since Complete leaves a killed tween alone.
  if (finish == Finish::Yes) Complete();
  Set(m_Node, &TweenNode::killed, true);
}

void Tween::Complete() const {
  // Seek goes through all remaining loops, so their callbacks and OnComplete run before this
  // returns.
  if (IsActive() && !m_Node->IsEndless()) m_Node->Seek(m_Node->Length());
}

void Tween::Pause() const { Set(m_Node, &TweenNode::paused, true); }
void Tween::Play() const { Set(m_Node, &TweenNode::paused, false); }

void Tween::Rewind() const {
  if (m_Node) m_Node->Reset();
  Pause();
}

void Tween::Restart() const {
  Rewind();
  Play();
}

Wait Tween::operator co_await() const {
  // The handle is copied because the awaited tween may be a temporary. A paused tween does not
  // count as playing, so pausing one also releases whoever waits for it.
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(Owner owner) : Tween(Player().Add(std::make_unique<SequenceNode>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
  // Appending 0.3 s and then 0.5 s to an empty sequence places them at 0 and 0.3. A Join after
  // that also starts at 0.3, while the next Append starts at 0.8.
  if (const auto sequence = m_Node.As<SequenceNode>()) sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  const auto sequence = m_Node.As<SequenceNode>();
  // The tween is taken even if this handle is empty, and then ends here without running on.
  if (auto node = Player().Take(tween.m_Node); node && sequence) {
    sequence->Insert(sequence->lastAppendedAt, std::move(node));
  }
  return *this;
}

Sequence Sequence::Insert(float at, Tween tween) const {
  // A following Join starts at `at` too, but Append still goes to the end of the whole sequence.
  if (const auto sequence = m_Node.As<SequenceNode>()) sequence->lastAppendedAt = at;
  return Join(tween);
}

// A call without an action, there only to lengthen the sequence.
Sequence Sequence::AppendInterval(float seconds) const { return Append(DelayedCall({}, seconds, {})); }

Sequence Sequence::AppendCallback(Action action) const {
  return m_Node ? Append(DelayedCall(m_Node->target, 0.f, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float at, Action action) const {
  return m_Node ? Insert(at, DelayedCall(m_Node->target, 0.f, std::move(action))) : *this;
}

Tween DelayedCall(Owner owner, float seconds, Action action) {
  // The time is the node's duration, not its delay. Even at zero seconds the action waits for the
  // player's next pass or, in a sequence, for its place on the timeline.
  return Player().Add(std::make_unique<TweenNode>(owner, std::max(seconds, 0.f))).OnComplete(std::move(action));
}

void KillTweens(std::string_view id, Finish finish) {
  for (const Tween& tween : TweensWith(id)) tween.Kill(finish);
}

void KillTweens(Owner targetOrOwner, Finish finish) {
  for (const Tween& tween : TweensOf(targetOrOwner)) tween.Kill(finish);
}

bool IsTweening(std::string_view id) { return std::ranges::any_of(TweensWith(id), &Tween::IsPlaying); }
bool IsTweening(Owner targetOrOwner) { return std::ranges::any_of(TweensOf(targetOrOwner), &Tween::IsPlaying); }
void RewindTweens(std::string_view id) { std::ranges::for_each(TweensWith(id), &Tween::Rewind); }
void RestartTweens(std::string_view id) { std::ranges::for_each(TweensWith(id), &Tween::Restart); }

Tween TweenTo(TweenedProperty property, TweenValue end, float duration) {
  // Without a target the accessors have nothing to work on, and nothing would end the tween.
  if (!property.target) return {};
  // A duration of zero reaches the end value at the first update.
  return Player().Add(std::make_unique<PropertyTween>(std::move(property), end.numbers, std::max(duration, 0.f)));
}

Tween Punch(TweenedProperty property, TweenValue amount, float duration, int vibrato, float elasticity) {
  if (!property.target) return {};
  // An amount of 1 with elasticity 0.5 and four swings goes to 1, -0.375, 0.5 and -0.125.
  return Swinging(std::move(property), duration, vibrato,
                  [&](int swing) { return amount.numbers * (swing % 2 == 0 ? 1.f : -elasticity); });
}

Tween Shake(TweenedProperty property, TweenValue strength, float duration, int vibrato) {
  if (!property.target) return {};
  RandomGenerator& random = Player().shakes;
  float angle = random.Range(0.f, 360.f);
  const auto jolt = [&](int) {
    // Turning by 90 to 270 keeps a jolt from going much the same way as the one before. Only x and
    // y are moved; a float property takes the x part.
    angle += random.Range(90.f, 270.f);
    return strength.numbers * glm::vec4(DirectionAt(angle), 0.f, 0.f);
  };
  // Linear, so that all legs take equally long; the default ease would rush the first and drag out
  // the last.
  return Swinging(std::move(property), duration, vibrato, jolt).Eased(Ease::Linear);
}

}  // namespace driftshot
