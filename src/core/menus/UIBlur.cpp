#include "core/menus/UIBlur.hpp"

#include "core/menus/StillBelow.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/Blur.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

/// The picture is taken this many times smaller than the screen, which keeps the blur cheap.
constexpr int kShrink = 4;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

void UIBlur::OnAttached() { m_ImageBlur = Object().Get<Image>(); }

void UIBlur::OnDisable() { DropStill(); }

void UIBlur::Initialize(float delay) {
  m_Fade.Kill();
  m_Hiding = false;

  DropStill();
  Pixels screenShot = ScreenWithoutFader(Screen::Size() / kShrink);
  if (!m_ImageBlur->Enabled() || m_ImageBlur->Alpha() < 1.f) ShowStill();
  Object().Get<BlurFilter>()->Blur(std::move(screenShot), [self = Ref(this), delay](Pixels blurred) {
    if (!self || self->m_Hiding) return;
    self->m_ImageBlur->SetSprite(Sprite::FromPixels(std::move(blurred), Vec2(0.f)));
    self->ShowBluredImage(true, delay);
  });
}

void UIBlur::ShowBluredImage(bool show, float delay) {
  m_Fade.Kill();
  m_Hiding = !show;
  if (show) {
    // A backdrop that is already showing, handed on from one window to the next, fades on from where it is: starting
    // again from nothing would let the world flash through between the two windows.
    if (!m_ImageBlur->Enabled()) m_ImageBlur->SetAlpha(0.f);
    m_ImageBlur->SetEnabled(true);
    m_Fade = TweenAlpha(m_ImageBlur, 1.f, kFadeInSeconds).Delay(delay).OnComplete([this] { DropStill(); });
  } else {
    DropStill();
    m_Fade = TweenAlpha(m_ImageBlur, 0.f, kFadeOutSeconds).OnComplete([this] { Object().Destroy(); });
  }
  m_Fade.Unscaled();
}

void UIBlur::ShowStill() { m_Still = StandStillBelow(Object(), FaderGroup()); }

void UIBlur::DropStill() {
  if (m_Still) m_Still->Destroy();
  m_Still = {};
}

}  // namespace driftshot
