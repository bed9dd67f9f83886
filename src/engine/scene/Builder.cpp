/*
 * Passes each step of a chain on to one object and returns a copy of the handle, so that all the
 * calls in a chain change the same object. `Spawn` belongs at the end, because it is what wakes
 * the finished tree.
 */
#include "engine/scene/Builder.hpp"

#include "engine/base/Services.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {

Builder Build(std::string name) { return Builder(Service<World>().NewObject(std::move(name))); }

Builder Builder::Named(std::string name) const {
  m_Object->SetName(std::move(name));
  return *this;
}

Builder Builder::Tag(std::string_view tag) const {
  m_Object->SetTag(tag);
  return *this;
}

Builder Builder::Layer(int layer) const {
  m_Object->SetLayer(layer);
  return *this;
}

Builder Builder::Active(bool active) const {
  m_Object->SetActive(active);
  return *this;
}

Builder Builder::At(Vec2 position) const {
  m_Object->SetLocalPosition(position);
  return *this;
}

Builder Builder::At(float x, float y, float z) const {
  m_Object->SetLocalPosition(Vec3(x, y, z));
  return *this;
}

Builder Builder::Angle(float degrees) const {
  m_Object->SetLocalAngle(degrees);
  return *this;
}

Builder Builder::Scale(float x, float y) const {
  m_Object->SetLocalScale(Vec2(x, y));
  return *this;
}

Builder Builder::Disabled() const {
  // Goes by the end of the list, so it must follow the `With` that it is meant for, before another
  // adds a component.
  m_Object->m_Components.at(m_Object->m_Components.size() - 1)->SetEnabled(false);
  return *this;
}

Builder Builder::Into(Ref<SceneObject>& link) const {
  link = m_Object;
  return *this;
}

Builder Builder::Child(const Builder& child) const {
  child.m_Object->SetParent(m_Object, Keep::LocalPose);
  return *this;
}

Builder Builder::Children(std::initializer_list<Builder> children) const {
  for (const Builder& child : children) Child(child);
  return *this;
}

Ref<SceneObject> Builder::Spawn(const Placement& at) const {
  // The parent comes first, then the pose, and activation last, so that creation steps find both
  // in place. A placement without a position or angle leaves what `At` and `Angle` set.
  m_Object->Relink(at.parent.Get(), Keep::LocalPose);
  if (at.position) m_Object->SetPosition(*at.position);
  if (at.angle) m_Object->SetAngle(*at.angle);
  m_Object->RefreshActive();
  return m_Object;
}

}  // namespace driftshot
