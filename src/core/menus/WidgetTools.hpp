#pragma once

#include <string_view>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {

/// The T of the first object of that name at or below `root`, active or not. Empty if there is none.
template <class T>
Ref<T> FindWidget(SceneObject& root, std::string_view name) {
  const Ref<SceneObject> found = root.FindDescendant(name);
  return found ? found->Get<T>() : nullptr;
}

/// Gives an image a picture that may be missing, in which case it is hidden rather than drawn as a white square.
inline void ShowSprite(Image& image, const Sprite& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace driftshot
