#include "core/menus/StillBelow.hpp"

#include "core/loading/FadeUiManager.hpp"
#include "core/menus/UIBlur.hpp"
#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Drawing.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Ui.hpp"

namespace driftshot {
namespace {

/// Leaves a group out of a picture, for as long as the picture takes.
class LeftOut {
 public:
  explicit LeftOut(CanvasGroup* group) : m_Group(group), m_Alpha(group ? group->Alpha() : 0.f) {
    if (m_Group) m_Group->SetAlpha(0.f);
  }
  ~LeftOut() {
    if (m_Group) m_Group->SetAlpha(m_Alpha);
  }
  LeftOut(const LeftOut&) = delete;
  LeftOut& operator=(const LeftOut&) = delete;

 private:
  CanvasGroup* m_Group;
  float m_Alpha;
};

/// The nearest object at or above `object` with a group, which is what fades a window in and out.
Ref<SceneObject> WindowOf(const SceneObject& object) {
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (above->Get<CanvasGroup>()) return above;
  }
  return object.Parent();
}

}  // namespace

CanvasGroup* FaderGroup() {
  const auto fader = FindComponent<FadeUiManager>();
  return fader ? fader->Object().Get<CanvasGroup>().Get() : nullptr;
}

Pixels ScreenWithoutFader(glm::ivec2 size) {
  const LeftOut fader(FaderGroup());
  return CaptureCamera(*Camera::Main(), glm::max(size, 1));
}

Ref<SceneObject> StandStillBelow(SceneObject& object, CanvasGroup* leftOut) {
  const Ref<SceneObject> parent = object.Parent();
  if (!parent) return {};
  std::shared_ptr<Texture> still;
  {
    const LeftOut left(leftOut);
    still = StillOfCamera(*Camera::Main(), Screen::Size());
  }
  if (!still) return {};
  const Ref<SceneObject> stand = Ui("BlurStill")
                                     .With<Image>({.sprite = Sprite::FromTexture(still), .stopsPointer = false})
                                     .Spawn({.parent = parent});
  stand->SetSiblingIndex(object.SiblingIndex());
  return stand;
}

void StillBehindDim::OnDisable() { Drop(); }

void StillBehindDim::LateUpdate() {
  const Ref<SceneObject> window = WindowOf(Object());
  const auto dim = Object().Get<Image>();
  // From the moment the window starts to show until it starts to go: the still stands outside the window's group, so
  // that the window fades in over it as it would over the world.
  const float alpha = CanvasGroup::EffectOn(Object()).alpha;
  const bool fading = alpha < m_Alpha;
  m_Alpha = alpha;
  // The scene changes behind a fader, and a still would keep that from showing as the fader lifts. A blurred backdrop
  // already hides the world, and its picture may still be on its way when the window is shown.
  const CanvasGroup* fader = FaderGroup();
  const bool shown = window && dim && dim->Enabled() && dim->Alpha() >= kDarkEnough && alpha > 0.f && !fading &&
                     !(fader && fader->Alpha() > 0.f) && !FindComponent<UIBlur>();
  if (!shown) return Drop();
  if (!m_Still) m_Still = StandStillBelow(*window, window->Get<CanvasGroup>().Get());
}

void StillBehindDim::Drop() {
  if (m_Still) m_Still->Destroy();
  m_Still = {};
}

void StillWhileFading::OnDisable() { Drop(); }

void StillWhileFading::LateUpdate() {
  CanvasGroup* group = Object().Get<CanvasGroup>().Get();
  const float alpha = group ? CanvasGroup::EffectOn(Object()).alpha : 1.f;
  // Not while the scene's fader shows, which the still would keep from lifting, nor over a blurred backdrop, whose
  // picture may still be on its way.
  const CanvasGroup* fader = FaderGroup();
  const bool fading =
      alpha > 0.f && alpha < 1.f && !(fader && fader->Alpha() > 0.f) && !FindComponent<UIBlur>() && Object().Parent();
  if (!fading) return Drop();
  if (!m_Still) m_Still = StandStillBelow(Object(), group);
}

void StillWhileFading::Drop() {
  if (m_Still) m_Still->Destroy();
  m_Still = {};
}

}  // namespace driftshot
