/*
 * Turns pointer drags and per-frame scale easing into three kinds of carousel. SwipeToggles
 * measures a drag between press and release and switches on the neighbouring toggle, while
 * SwipeMenu and Crusel ease item scales each frame. Crusel uses one distance measure both to find
 * the item at the centre and to glide the row.
 */
#include "effects/widgets/Carousels.hpp"

#include "effects/widgets/WeaponElement.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Toggle.hpp"

namespace driftshot {
namespace {

/// Eases one child of a list towards a scale, and all the others towards another.
void EaseScalesAround(const SceneObject& list, int focused, Vec2 focusedScale, Vec2 otherScale, float share) {
  // The share is taken of what remains each time, so a scale of 1 going to 1.1 by 0.1 passes 1.01
  // and then 1.019.
  for (int i = 0; i < list.ChildCount(); ++i) {
    SceneObject& item = *list.Child(i);
    item.SetLocalScale(Lerp(Vec2(item.LocalScale()), i == focused ? focusedScale : otherScale, share));
  }
}

}  // namespace

void SwipeToggles::OnStart() {
  for (const Ref<Toggle>& toggle : Toggles) {
    if (toggle->Object().IsActive()) m_Toggles.push_back(toggle);
  }
}

void SwipeToggles::Update() {
  if (m_Toggles.empty()) return;
  const float x = Camera::Main()->ScreenToWorld(Input::PointerPosition()).x;
  // The drag flag lets a press set the start once, and a release count only after such a press.
  if (Input::PointerDown() && !std::exchange(m_MouseDragIsActive, true)) m_MouseClickPositionX = x;
  if (Input::PointerUp() && std::exchange(m_MouseDragIsActive, false)) EndSwipe(x - m_MouseClickPositionX);
}

void SwipeToggles::EndSwipe(float distance) {
  if (std::abs(distance) < m_MaxDistanceToSwipe) return;
  const int last = static_cast<int>(m_Toggles.size()) - 1;
  // A swipe to the right steps back and one to the left steps on, both wrapping: with four
  // toggles, right from 0 gives 3.
  if (distance > 0.f) {
    counter = counter <= 0 ? last : counter - 1;
  } else {
    counter = counter >= last ? 0 : counter + 1;
  }
  m_Toggles.at(counter)->SetOn(true);
}

void SwipeMenu::Update() {
  constexpr float kFocusedScale = 1.1f;
  constexpr float kShareEachFrame = 0.1f;
  const SceneObject& list = Container->Object();
  const int count = list.ChildCount();
  // Only an odd count of three or more has a middle item, such as index 2 of 5. Otherwise scales
  // and focus stay as they are.
  if (count < 3 || count % 2 == 0) return;

  const int middle = count / 2;
  EaseScalesAround(list, middle, Vec2(kFocusedScale), Vec2(1.f), kShareEachFrame);
  for (int i = 0; i < count; ++i) list.Child(i)->Get<WeaponElement>()->IsFocused(i == middle);
}

Tween Crusel::AutoCenterToChildSibling(int index) {
  constexpr float kGlideSeconds = 1.f;
  SceneObject& row = Container->Object();
  return TweenLocalX(row, DistanceToCentre(*row.Child(index)), kGlideSeconds).Relative().Eased(Ease::InOutElastic);
}

void Crusel::Update() {
  const SceneObject& row = Container->Object();
  const float childWidth = row.Child(0)->Get<RectTransform>()->Size().x;
  for (int i = 0; i < row.ChildCount(); ++i) {
    // An item counts as central within half the first child's width. While none is, no scale
    // changes.
    if (std::abs(DistanceToCentre(*row.Child(i))) >= childWidth / 2.f) continue;
    EaseScalesAround(row, i, Vec2(CenterScale), Vec2(NormalScale), LerpTime);
  }
}

float Crusel::DistanceToCentre(const SceneObject& item) const {
  const SceneObject& centre = Center->Object();
  // With the centre at local x 0, an item 200 to its right gives -200, which as a relative move
  // carries the row left.
  return centre.LocalPosition().x - centre.ToLocal(item.Position2D()).x;
}

}  // namespace driftshot
