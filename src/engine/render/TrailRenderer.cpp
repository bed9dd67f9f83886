/*
 * Keeps points and their times in two parallel lists, newest first, and draws the points as a
 * ribbon. In the layout phase, while enabled, Advance first moves the head to the object and then
 * trims the tail by age.
 */
#include "engine/render/TrailRenderer.hpp"

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/FrameLoop.hpp"

namespace driftshot {

// Only by the layout phase is it known where the object will be drawn.
void TrailRenderer::OnEnable() { Service<FrameLoop>().On(Phase::Layout).Add(this, &TrailRenderer::Advance); }

void TrailRenderer::OnDisable() {
  Service<FrameLoop>().On(Phase::Layout).RemoveAll(this);
  Clear();
}

void TrailRenderer::OnCloned(const Component& original) {
  Renderer::OnCloned(original);
  m_Settings = static_cast<const TrailRenderer&>(original).m_Settings;
}

void TrailRenderer::SetEmitting(bool emitting) {
  if (emitting && !m_Emitting) Clear();
  m_Emitting = emitting;
}

void TrailRenderer::Clear() {
  m_Points.clear();
  m_Times.clear();
}

void TrailRenderer::Advance() {
  if (m_Emitting) MoveHead(Object().DrawMatrix().origin, Time::Now());
  ShortenTail(Time::Now() - m_Settings.seconds);
}

void TrailRenderer::MoveHead(Vec2 position, float now) {
  // The front point rides with the object. Once it is a full spacing from the second, a new front
  // goes in and the old one stays fixed.
  if (m_Points.size() < 2 || glm::distance(m_Points[0], m_Points[1]) >= m_Settings.spacing) {
    m_Points.emplace(m_Points.begin());
    m_Times.emplace(m_Times.begin());
  }
  m_Points.front() = position;
  m_Times.front() = now;
}

void TrailRenderer::ShortenTail(float oldest) {
  while (m_Times.size() >= 2 && m_Times.end()[-2] <= oldest) {
    m_Points.pop_back();
    m_Times.pop_back();
  }
  // The last point slides along its segment, so that the tail does not shorten in jerks.
  if (m_Times.size() >= 2 && m_Times.back() < oldest) {
    // With times 1.0 and 0.6 and an oldest of 0.7, the point moves a quarter of the way to its
    // neighbour.
    m_Points.back() = Lerp(m_Points.back(), m_Points.end()[-2], InverseLerp(m_Times.back(), m_Times.end()[-2], oldest));
    m_Times.back() = oldest;
  }
}

void TrailRenderer::Render(DrawList& list) { DrawRibbon(list, {}, m_Points, m_Settings.style); }

}  // namespace driftshot
