#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/LayerMask.hpp"

namespace driftshot {

class DrawList;

/// A component that takes part in drawing while it is running.
///
/// For each active object, parents first, all of its drawables `Arrange`, then `Draw`, then `ArrangeChildren`. Whatever
/// they changed in the list's state is undone once the object's children have been drawn. None of the three may change
/// the scene, and they only run when a picture is wanted.
class Drawable : public Component {
 public:
  /// Adds an object and everything below it to a list. Only objects on one of `layers` draw, but all arrange.
  static void DrawTree(const SceneObject& object, DrawList& list, LayerMask layers);

  Drawable* AsDrawable() final { return this; }

 protected:
  /// Sorts, fades or clips this object and everything below it, as a canvas or a canvas group does.
  virtual void Arrange(DrawList&) {}

  /// Adds quads, placed with `Object().DrawMatrix()`.
  virtual void Draw(DrawList&) {}

  /// Like `Arrange`, but only for what is below this object, as a mask does.
  virtual void ArrangeChildren(DrawList&) {}
};

}  // namespace driftshot
