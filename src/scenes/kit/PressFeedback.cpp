#include "scenes/kit/PressFeedback.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot::Kit {
namespace {

constexpr Vec3 kSquashed{1.03f, 0.88f, 1.f};
constexpr float kSinkSeconds = 0.05f;
constexpr float kSpringSeconds = 0.4f;

}  // namespace

void PressFeedback::ShowState(ControlState state, bool atOnce) {
  const Ref<SceneObject> face = Object().FindChild("Face");
  SetGreyed(*face, state == ControlState::Disabled);

  m_Squash.Kill();
  if (atOnce) return face->SetLocalScale(1.f);
  m_Squash = state == ControlState::Pressed ? TweenScale(face, kSquashed, kSinkSeconds)
                                            : TweenScale(face, 1.f, kSpringSeconds).Eased(Ease::OutElastic);
  m_Squash.Unscaled();
}

void PressFeedback::SetGreyed(const SceneObject& face, bool greyed) {
  // Only on a change, so that a picture which its screen has greyed for a reason of its own stays grey.
  if (std::exchange(m_Greyed, greyed) == greyed) return;
  face.ForEachInChildren<Image>([greyed](Image& image) { image.SetGreyscale(greyed); }, Inactive::Include);
}

}  // namespace driftshot::Kit
