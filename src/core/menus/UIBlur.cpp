#include "core/menus/UIBlur.hpp"

#include "engine/host/Screen.hpp"
#include "engine/render/Blur.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/scene/SceneObject.hpp"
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

void UIBlur::Initialize(float delay) {
  m_Fade.Kill();
  m_Hiding = false;

  Pixels screenShot = CaptureCamera(*Camera::Main(), glm::max(Screen::Size() / kShrink, 1));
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
    m_ImageBlur->SetEnabled(true);
    m_Fade = TweenAlpha(m_ImageBlur, 1.f, kFadeInSeconds).From(0.f).Delay(delay);
  } else {
    m_Fade = TweenAlpha(m_ImageBlur, 0.f, kFadeOutSeconds).OnComplete([this] { Object().Destroy(); });
  }
  m_Fade.Unscaled();
}

}  // namespace driftshot
