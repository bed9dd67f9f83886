/*
 * Finds the object that the pointer meets at a pixel, and converts between pixels and object
 * positions. ObjectAtPixel starts at each outermost canvas, lets FrontmostIn descend through the
 * tree, and keeps the hit with the greatest depth. Settle is called before any position is read or
 * set.
 */
#include <compare>

#include "engine/base/Services.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

/// How far to the front something is painted. Among equals, the later in the tree is in front.
struct Depth {
  int layer = 0;
  int order = 0;

  // A canvas with a layer replaces the inherited depth. Without one it adds its order: 2 inside
  // layer 3, order 5 gives layer 3, order 7.
  Depth Under(const Canvas::Settings& canvas) const {
    return canvas.layer ? Depth{canvas.layer.Rank(), canvas.order} : Depth{layer, order + canvas.order};
  }
  auto operator<=>(const Depth&) const = default;
};

struct Hit {
  Ref<SceneObject> object;
  Depth depth;
};

// One running component that stops the pointer is enough, but without a rectangle the object is
// never hit.
bool StopsPointerAt(const SceneObject& object, Vec2 point) {
  const auto rectangle = object.Get<RectTransform>();
  if (!rectangle || !rectangle->ContainsWorldPoint(point)) return false;
  bool stops = false;
  object.ForEach<Component>([&](const Component& component) {
    const auto* target = dynamic_cast<const PointerTarget*>(&component);
    stops |= target && component.IsRunning() && target->StopsPointer();
  });
  return stops;
}

// True closes the whole subtree to the pointer, not just this object.
bool ShutsOut(const SceneObject& object, Vec2 point) {
  if (const auto group = object.Get<CanvasGroup>(); group && group->Enabled() && !group->BlocksRaycasts()) return true;
  const auto mask = object.Get<Mask>();
  return mask && mask->Enabled() && !mask->LetsPointerThrough(point);
}

Hit FrontmostIn(SceneObject& object, Depth depth, Vec2 point) {
  if (!object.IsActive() || ShutsOut(object, point)) return {};
  const auto canvas = object.Get<Canvas>();
  const bool sorts = canvas && canvas->Enabled();
  if (sorts) depth = depth.Under(canvas->Values());
  const bool sealed = sorts && canvas->Values().sealed;
  // Contents of a sealed canvas are compared among themselves from zero; the winner then takes the
  // canvas's own depth, so an inner layer cannot lift it above things outside.
  const Depth inside = sealed ? Depth{} : depth;

  Hit front{StopsPointerAt(object, point) ? &object : nullptr, inside};
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Hit hit = FrontmostIn(*object.Child(i), inside, point);
    // Equal depth goes to the later hit, so a child beats its parent and a later sibling an
    // earlier one. A nested canvas with a negative order can still lose to its parent.
    if (hit.object && (!front.object || hit.depth >= front.depth)) front = hit;
  }
  if (sealed) front.depth = depth;
  return front;
}

/// Whether the pointer's search starts at this canvas: none above covers it, and nothing above shuts it out.
bool StartsSearch(const Canvas& canvas, Vec2 point) {
  // A canvas below a running one is reached by that one's descent, which also gives it the
  // inherited depth; starting here as well would judge it without that.
  for (Ref<SceneObject> above = canvas.Object().Parent(); above; above = above->Parent()) {
    const auto outer = above->Get<Canvas>();
    if ((outer && outer->IsRunning()) || ShutsOut(*above, point)) return false;
  }
  return true;
}

/// The sibling indices from the root down, which compare as the objects are ordered in the tree.
std::vector<int> TreeAddress(const SceneObject& object) {
  std::vector<int> address = object.Parent() ? TreeAddress(*object.Parent()) : std::vector<int>();
  address.push_back(object.SiblingIndex());
  return address;
}

bool IsInFront(const Hit& one, const Hit& other) {
  // Addresses compare index by index, so {0, 2, 1} is in front of its parent {0, 2} but behind {0,
  // 3}.
  return one.depth != other.depth ? one.depth > other.depth : TreeAddress(*one.object) > TreeAddress(*other.object);
}

}  // namespace

Ref<SceneObject> ObjectAtPixel(Vec2 pixel) {
  UiSystem& ui = Service<UiSystem>();
  ui.Settle();
  const Vec2 point = PixelsToWorld().Point(pixel);
  Hit front;
  for (const Ref<Canvas>& canvas : ui.canvases) {
    if (!StartsSearch(*canvas, point)) continue;
    const Hit hit = FrontmostIn(canvas->Object(), {}, point);
    if (hit.object && (!front.object || IsInFront(hit, front))) front = hit;
  }
  return front.object;
}

bool IsPointerOverInterface() { return static_cast<bool>(ObjectAtPixel(Input::PointerPosition())); }

Vec2 PixelOf(const SceneObject& object) {
  Service<UiSystem>().Settle();
  const auto rectangle = object.Get<RectTransform>();
  // Goes by the middle of the rectangle, or by the object's origin if it has none.
  return PixelsToWorld().Inverse().Point(object.ToWorld(rectangle ? rectangle->LocalRect().Centre() : Vec2(0.f)));
}

void MoveToPixel(SceneObject& object, Vec2 pixel) {
  Service<UiSystem>().Settle();
  // The object's own position lands on the pixel, whereas PixelOf reports the rectangle's centre.
  object.SetPosition(PixelsToWorld().Point(pixel));
}

}  // namespace driftshot
