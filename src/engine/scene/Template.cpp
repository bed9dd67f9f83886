/*
 * Builds object trees from a stored function and copies live ones. Make runs the function and
 * leaves a copy of the template on the root. Clone uses that copy to build a fresh tree, then
 * carries state over from the original before spawning it.
 */
#include "engine/scene/Template.hpp"

#include <typeinfo>

#include "engine/scene/Builder.hpp"

namespace driftshot {
namespace {

constexpr const char* kInstanceSuffix = "(Clone)";

}  // namespace

Ref<SceneObject> Template::Instantiate(const Placement& at) const {
  const Builder tree = Make();
  return tree.Named(tree.Object()->Name() + kInstanceSuffix).Spawn(at);
}

Builder Template::Make() const {
  if (!m_Build) throw std::logic_error("used an empty template");
  const Builder tree = m_Build();
  tree.Object()->m_MadeFrom = std::make_unique<Template>(*this);
  return tree;
}

const std::string& Template::Name() const {
  // Cached because finding the name costs a whole build; the tree made for it is never spawned
  // here.
  if (!m_Name) m_Name = Make().Object()->Name();
  return *m_Name;
}

Ref<SceneObject> Template::Clone(const SceneObject& original, const Placement& at) {
  if (!original.m_MadeFrom) throw std::logic_error(original.Path() + " was not made from a template");
  const Builder tree = original.m_MadeFrom->Make();
  CopyState(original, *tree.Object());
  return tree.Named(original.Name() + kInstanceSuffix).Spawn(at);
}

void Template::CopyState(const SceneObject& original, SceneObject& clone) {
  clone.SetTag(original.Tag());
  clone.SetLayer(original.Layer());
  clone.SetActive(original.ActiveSelf());
  clone.SetLocalPosition(original.LocalPosition());
  clone.SetLocalEuler(original.LocalEuler());
  clone.SetLocalScale(original.LocalScale());

  // Components are paired by position. Those beyond the shorter list are left alone, and so is a
  // pair whose exact types differ.
  for (std::size_t i = 0; i < std::min(original.m_Components.size(), clone.m_Components.size()); ++i) {
    const Component& from = *original.m_Components[i];
    Component& to = *clone.m_Components[i];
    if (typeid(from) != typeid(to)) continue;
    to.SetEnabled(from.Enabled());
    to.OnCloned(from);
  }
  for (int i = 0; i < std::min(original.ChildCount(), clone.ChildCount()); ++i) {
    // Children pair up only if both place and name agree; otherwise that whole branch stays as the
    // template built it.
    if (original.Child(i)->Name() == clone.Child(i)->Name()) CopyState(*original.Child(i), *clone.Child(i));
  }
}

}  // namespace driftshot
