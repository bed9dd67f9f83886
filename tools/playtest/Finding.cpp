/*
 * Finds objects in the running scene by name or text, and tells what a player would see of them
 * and whether a finger could reach them. FindShown takes a name apart at its slashes and narrows
 * the set of objects step by step, starting from the roots of the world. The other functions
 * examine or print the objects found. They read the scene as it stands at the moment of the call
 * and do not run frames.
 */
#include "playtest/Finding.hpp"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/host/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace driftshot {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

constexpr std::string_view kTextPrefix = "text:";
constexpr float kFaintestAlpha = 0.05f;

bool IsVisible(const SceneObject& object) {
  return object.IsActive() && object.WorldMatrix().Determinant() != 0.f &&
         CanvasGroup::EffectOn(object).alpha > kFaintestAlpha;
}

// An enabled Label takes precedence, even when its text is empty; a WorldText is asked only if
// there is no such label.
std::string TextOf(const SceneObject& object) {
  if (const auto label = object.Get<Label>(); label && label->Enabled()) return label->Text();
  if (const auto text = object.Get<WorldText>(); text && text->Enabled()) return text->Text();
  return {};
}

// "Row" fits "Row" and "Row(Clone)" but not "Rows". A bare "text:" fits every object, since an
// empty text is found in any other.
bool Fits(const SceneObject& object, std::string_view name) {
  if (name.starts_with(kTextPrefix)) return TextOf(object).find(name.substr(kTextPrefix.size())) != std::string::npos;
  const std::string_view own = object.Name();
  return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()).starts_with("(Clone)"));
}

// Lists a parent before its children, which is the order that "#" counts in. An inactive object
// ends its branch, but a faded one is still searched below.
void Collect(SceneObject& object, std::string_view name, Objects& found) {
  if (!object.IsActive()) return;
  if (Fits(object, name) && IsVisible(object)) found.push_back(object);
  for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), name, found);
}

/// Searches for one element of a name, such as "Row#2".
Objects FindStep(const Objects& roots, std::string_view step) {
  // After "text:" a "#" is part of the text sought. Otherwise "Row#2" is split into "Row" and
  // index 2, the third match counted across all the roots together. An index past the last match
  // finds nothing.
  const std::size_t mark = step.starts_with(kTextPrefix) ? step.npos : step.find('#');
  Objects found;
  for (const Ref<SceneObject>& root : roots) Collect(*root, step.substr(0, mark), found);
  if (mark == step.npos) return found;

  const std::size_t index = std::strtoul(std::string(step.substr(mark + 1)).c_str(), nullptr, 10);
  return index < found.size() ? Objects{found[index]} : Objects{};
}

}  // namespace

Objects FindShown(std::string_view name) {
  Objects found;
  for (int i = 0; i < Service<World>().RootCount(); ++i) found.push_back(Service<World>().Root(i));
  while (true) {
    // A text step takes the whole rest of the name, so "Panel/text:3/4" looks below Panel for
    // "3/4".
    const std::size_t slash = name.starts_with(kTextPrefix) ? name.npos : name.find('/');
    found = FindStep(found, name.substr(0, slash));
    if (slash == name.npos) return found;
    name.remove_prefix(slash + 1);
  }
}

// Unlike the search by name, this leaves out everything below an object that is not visible.
std::string TextsWithin(const SceneObject& object) {
  if (!IsVisible(object)) return {};
  std::string texts = TextOf(object);
  for (const Ref<SceneObject>& child : object.Children()) {
    const std::string below = TextsWithin(*child);
    texts += texts.empty() || below.empty() ? below : ' ' + below;
  }
  return texts;
}

std::string ObstacleTo(const SceneObject& object) {
  const Vec2 pixel = PixelOf(object);
  if (!Rect{Vec2(0.f), Vec2(Screen::Size())}.Contains(pixel)) return "is off the screen";

  const Ref<SceneObject> front = ObjectAtPixel(pixel);
  // With nothing at that pixel, an object of the world is free to be touched, but a UI element
  // should itself have been hit.
  if (!front) return object.Get<RectTransform>() ? "does not take the pointer" : "";
  if (!CanvasGroup::EffectOn(object).interactable) return "is locked";

  // A caption is reached through the control that it is written on.
  const Ref<SceneObject> receiver = PressReceiverAtPixel(pixel);
  // The object counts as reached if the front one is part of it, or if it is itself part of
  // whatever would receive the press.
  const bool reached = front->IsWithin(object) || object.IsWithin(receiver ? *receiver : *front);
  return reached ? "" : "is covered by " + front->Path();
}

// Measures how many pixels one unit of the object's own height covers, then turns the fitted size
// into canvas units. A fitted size of 40 at 1 pixel per unit, on a canvas with 2 pixels per unit,
// gives 20. Without a label the result is 0, which TextsSmallerThan passes over.
float ShownTextSize(const SceneObject& object) {
  const auto label = object.Get<Label>();
  if (!label) return 0.f;
  const Affine toPixels = PixelsToWorld().Inverse();
  const float pixelsPerUnit =
      glm::length(toPixels.Point(object.ToWorld(Vec2(0.f, 1.f))) - toPixels.Point(object.ToWorld(Vec2(0.f))));
  return label->Layout().FittedSize() * pixelsPerUnit / Canvas::PixelsPerUnit();
}

std::vector<std::pair<Ref<SceneObject>, float>> TextsSmallerThan(float least) {
  std::vector<std::pair<Ref<SceneObject>, float>> small;
  for (const Ref<SceneObject>& shown : FindShown(kTextPrefix)) {
    const auto label = shown->Get<Label>();
    const float size = ShownTextSize(*shown);
    if (label && !label->Text().empty() && size > 0.f && size < least) small.emplace_back(shown, size);
  }
  return small;
}

void PrintTree(const SceneObject& object, int depth) {
  if (!IsVisible(object)) return;
  const Vec2 share = Camera::Main() ? PixelOf(object) / Vec2(Screen::Size()) * 100.f : Vec2(0.f);
  const std::string text = TextOf(object);
  // Heights are counted from the top here, so that a printed place can be used as coordinates for
  // Playtester::Reach.
  fmt::print("{:{}}{} {:.0f}%,{:.0f}%{}\n", "", 2 * depth, object.Name(), share.x, 100.f - share.y,
             text.empty() ? "" : " \"" + text + '"');
  for (const Ref<SceneObject>& child : object.Children()) PrintTree(*child, depth + 1);
}

}  // namespace driftshot
