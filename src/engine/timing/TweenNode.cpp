/*
 * Turns a point in time into values and callbacks. Seek finds the loop and the share of it that
 * has passed, ShowShare eases that share, and Show applies it: to a property, or to the items of a
 * sequence, which are sought in turn. Seek may go backwards, as it does for items of a sequence
 * that runs in yoyo.
 */
#include "engine/timing/TweenNode.hpp"

#include <ranges>

namespace driftshot {

void TweenNode::Seek(double time) {
  m_Time = time;
  if (IsDead() || time < delay) return;
  if (!std::exchange(m_Started, true)) Call(onStart);

  const bool atEnd = !IsEndless() && time >= Length();
  const double loopsDone = atEnd ? std::max(loops, 1) : duration > 0.0 ? (time - delay) / duration : 0.0;
  // With a duration of 1, a delay of 0.5 and 3 loops, time 2.75 gives 2.25 loops done: loop 2,
  // share 0.25. At the end it is 3 loops done, but still loop 2, with share 1.
  const int loop = static_cast<int>(loopsDone) - (atEnd ? 1 : 0);
  // Loops skipped by a long frame are each shown to their end, so OnLoop is not missed. Going
  // backwards lowers m_Loop first.
  for (m_Loop = std::min(m_Loop, loop); m_Loop < loop && !IsDead(); ++m_Loop) {
    ShowShare(1.0);
    Call(onLoop);
    if (loopType != LoopType::Yoyo && !IsDead()) ShowStart();
  }
  if (IsDead()) return;
  ShowShare(loopsDone - loop);
  Call(onUpdate);

  // Reports only on the step from unfinished to finished; seeking back from the end arms it again.
  if (std::exchange(m_Complete, atEnd) || !atEnd) return;
  Call(onLoop);
  Call(onComplete);
}

void TweenNode::Reset() {
  if (m_Started && !IsDead()) ShowStart();
  m_Time = 0.0;
  m_Loop = 0;
  m_Started = m_Complete = false;
}

void TweenNode::ShowShare(double share) {
  const bool returning = loopType == LoopType::Yoyo && m_Loop % 2 == 1;
  const auto t = static_cast<float>(returning ? 1.0 - share : share);
  Show(customEase ? customEase->Evaluate(t) : Eased(ease, t), m_Loop);
}

void TweenNode::Call(const Action& callback) const {
  if (callback && !IsDead()) Contain(owner ? owner : target, callback);
}

void PropertyTween::Show(float progress, int loop) {
  if (!start) start = property.get().numbers;

  if (!path.empty()) {
    const float along = Clamp01(progress) * static_cast<float>(path.size() - 1);
    // Progress 1 belongs to the end of the last leg, not to a leg beyond it. With 6 points,
    // progress 0.5 is halfway along leg 2.
    const std::size_t leg = std::min(static_cast<std::size_t>(along), path.size() - 2);
    return property.set(*start + glm::mix(path[leg], path[leg + 1], Eased(Ease::InOutSine, along - leg)));
  }
  if (loopType == LoopType::Incremental) progress += static_cast<float>(loop);
  property.set(glm::mix(*start, relative ? *start + end : end, progress));
}

void PropertyTween::ShowStart() {
  if (start) property.set(*start);
}

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> node) {
  duration = std::max(duration, at + node->Length());
  // Items with equal times keep the order in which they were added.
  m_Items.insert(std::ranges::upper_bound(m_Items, at, {}, &Item::at), {at, std::move(node)});
}

void SequenceNode::Show(float progress, int) {
  const double time = progress * duration;
  // Going back, later items are undone first, so that where two move the same property the earlier
  // one has the last word.
  if (time < std::exchange(m_Shown, time)) {
    for (const auto& [at, node] : m_Items | std::views::reverse) {
      time < at + node->delay ? node->Reset() : node->Seek(time - at);
    }
    return;
  }
  // By index: a callback may add to the sequence.
  for (std::size_t i = 0; i < m_Items.size() && m_Items[i].at <= time && !IsDead(); ++i) {
    TweenNode& node = *m_Items[i].node;
    // At the end everything is finished outright, whatever the rounding of its start time.
    if (!node.IsComplete()) node.Seek(progress >= 1.f ? node.Length() : time - m_Items[i].at);
  }
}

void SequenceNode::ShowStart() {
  for (const Item& item : m_Items | std::views::reverse) item.node->Reset();
  // Makes the next Show count as a move forward.
  m_Shown = 0.0;
}

}  // namespace driftshot
