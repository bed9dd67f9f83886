/*
 * Walks the scene depth first, passing the list's state down from parent to child.
 */
#include "engine/render/Drawable.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void Drawable::DrawTree(const SceneObject& object, DrawList& list, LayerMask layers) {
  if (!object.IsActive()) return;
  const auto forEach = [&](void (Drawable::*step)(DrawList&)) {
    for (const auto& component : object.m_Components) {
      Drawable* drawable = component->IsRunning() ? component->AsDrawable() : nullptr;
      if (drawable) Contain(drawable, [&] { (drawable->*step)(list); });
    }
  };

  const DrawList::State inherited = list.Save();
  // Each step runs over all components before the next begins, so the order of components cannot
  // let one draw before another has arranged.
  forEach(&Drawable::Arrange);
  if (layers.Has(object.Layer())) forEach(&Drawable::Draw);
  if (!object.m_Children.empty()) forEach(&Drawable::ArrangeChildren);
  for (const auto& child : object.m_Children) DrawTree(*child, list, layers);
  // Without this, the next sibling would inherit this object's changes.
  list.Restore(inherited);
}

}  // namespace driftshot
