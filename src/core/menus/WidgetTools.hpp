#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {

/// The first object of that name at or below `root`, active or not, or that object's T. Empty if there is none, which
/// is an error that tests hear: the layout and the behaviour that looks for the widget disagree.
template <class T = SceneObject>
Ref<T> FindWidget(SceneObject& root, std::string_view name) {
  const Ref<SceneObject> found = root.FindDescendant(name);
  Ref<T> widget;
  if constexpr (std::is_same_v<T, SceneObject>) {
    widget = found;
  } else {
    widget = found ? found->Get<T>() : nullptr;
  }
  if (!widget) Log::QuietError("{} has nothing to bind as {}", root.Name(), name);
  return widget;
}

/// Gives an image a picture that may be missing, in which case it is hidden rather than drawn as a white square.
inline void ShowSprite(Image& image, const Sprite& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace driftshot
