/*
 * Animates the alpha of sprites, either as an endless pulse or as a single fade. A fade first
 * records the colours of the sprite and its chained targets, then drives them all with one alpha,
 * so they finish together. The end alpha follows from the chosen action.
 */
#include "effects/animators/SpriteFades.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {
namespace {

template <class Visit>
void VisitTarget(const FadeChain& link, Visit visit) {
  if (link.ChainTextMesh) return visit(*link.ChainTextMesh);
  if (link.ChainSprite) return visit(*link.ChainSprite);
  if (link.ChainImage) return visit(*link.ChainImage);
}

}  // namespace

void BlinkSprite::OnStart() {
  sRender = Object().Get<SpriteRenderer>();
  color = sRender->GetColor();
}

void BlinkSprite::Update() {
  sRender->SetColor(color.WithAlpha(Lerp(minAlpha, maxAlpha, PingPong(Time::Now() * speed, 1.f))));
}

void SpriteFade::BeginSpriteFade() {
  m_Sprite = Object().Get<SpriteRenderer>();
  // A fade starts from the opposite extreme, whatever alpha the sprite has now: ending at 0 means
  // starting at 1.
  m_FadeColor = m_Sprite->GetColor().WithAlpha(1.f - EndAlpha());
  for (FadeChain& link : _FadeChain) {
    // This only records the colour; the target is repainted in `Update`.
    VisitTarget(link, [&](const auto& target) { link.ChainColor = target.GetColor().WithAlpha(m_FadeColor.a); });
  }
  m_Fade = true;
}

void SpriteFade::BeginSpriteFade(FadeAction action) {
  _FadeAction = action;
  BeginSpriteFade();
}

void SpriteFade::OnStart() {
  if (StartOnStart) BeginSpriteFade();
}

void SpriteFade::Update() {
  if (!m_Fade) return;
  m_FadeColor.a = MoveTowards(m_FadeColor.a, EndAlpha(), Time::Delta() * FadeSpeed);
  m_Sprite->SetColor(m_FadeColor);
  for (const FadeChain& link : _FadeChain) {
    VisitTarget(link, [&](auto& target) { target.SetColor(link.ChainColor.WithAlpha(m_FadeColor.a)); });
  }

  if (m_FadeColor.a != EndAlpha()) return;
  if (DestroyScriptOnEnd) Remove();
  if (DestroyRootOnEnd) Object().Root()->Destroy();
}

}  // namespace driftshot
