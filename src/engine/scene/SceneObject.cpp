/*
 * Keeps the object tree consistent: who owns whom, which objects are active, and who hears of a
 * change. Each object is owned by one list, its parent's children or one of World's two root
 * lists, and Siblings picks that list from m_Parent and m_Spawned. Moves go through Detach and
 * Relink, after which the active flags are worked out again down the tree. Destroying only queues
 * the object, and World::DestroyDoomed removes it later.
 */
#include "engine/scene/SceneObject.hpp"

#include <algorithm>

#include "engine/base/Services.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

template <class... Args>
void SceneObject::Notify(void (Component::*notice)(Args...), Args... args) {
  ForEach<Component>([&](Component& component) { (component.*notice)(args...); });
}

void SceneObject::SetLayer(int layer) {
  if (std::exchange(m_Layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

std::string SceneObject::Path() const { return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name; }

void SceneObject::SetActive(bool active) {
  m_ActiveSelf = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // All flags settle before any component hears of it, so that each callback sees the final state of the tree.
  std::vector<Ref<Component>> affected;
  UpdateActiveFlags(affected);
  for (const Ref<Component>& component : affected) component->RefreshState();
}

void SceneObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
  // A root has no parent to ask, so m_Spawned stands in: a tree still being built is inactive
  // whatever its switches say.
  const bool active = m_ActiveSelf && (m_Parent ? m_Parent->m_Active : m_Spawned);
  // Children depend on this object only through m_Active, so an unchanged value ends the walk
  // here.
  if (std::exchange(m_Active, active) == active) return;
  for (const auto& component : m_Components) affected.push_back(component.get());
  for (const auto& child : m_Children) child->UpdateActiveFlags(affected);
}

void SceneObject::Destroy() {
  // The exchange lets an object into the queue only once, however often Destroy is called.
  if (!std::exchange(m_Doomed, true)) Service<World>().m_DoomedObjects.push_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
  if (seconds <= 0.f) return Destroy();
  CallAfter(this, seconds, [this] { Destroy(); });
}

bool SceneObject::IsDoomed() const { return m_Doomed || (m_Parent && m_Parent->IsDoomed()); }

void SceneObject::EndComponents() {
  Notify(&Component::End);
  for (const Ref<SceneObject>& child : Children()) {
    // The walk uses a snapshot, and a goodbye may have moved a child elsewhere; such a child no
    // longer ends with this object.
    if (child->m_Parent == this) child->EndComponents();
  }
}

Ref<SceneObject> SceneObject::Root() { return m_Parent ? m_Parent->Root() : this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  Relink(parent.Get(), keep);
  RefreshActive();
}

void SceneObject::Relink(SceneObject* parent, Keep keep) {
  // A null parent is still work for an unspawned root: this is how SpawnTogether brings it into
  // the scene.
  if (parent == m_Parent && (parent || m_Spawned)) return;
  // Checked before anything is detached, so a throw leaves the tree as it was.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  // The world pose has to be read while the old parent is still linked.
  const Vec3 position = Position();
  const float angle = Angle();
  const Vec2 scale = WorldScale();

  // Detach comes before m_Parent and m_Spawned change, because Siblings finds the owning list
  // through them. Until the push_back below, self is the object's only owner.
  auto self = Detach();
  m_Parent = parent;
  m_Spawned = true;
  Siblings().push_back(std::move(self));
  MarkMoved();

  if (keep == Keep::WorldPose) {
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1.f);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. With a zero in the parent's
    // scale there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0.f && parentScale.y != 0.f) SetLocalScale(scale / parentScale);
    SetAngle(angle);
    SetPosition(position);
  }
  Notify(&Component::OnParentChanged, keep == Keep::WorldPose);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

SceneObject::List& SceneObject::Siblings() const {
  if (m_Parent) return m_Parent->m_Children;
  return m_Spawned ? Service<World>().m_Roots : Service<World>().m_Unspawned;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
  return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.push_back(child.get());
  return children;
}

void SceneObject::DestroyChildren() {
  for (const auto& child : m_Children) child->Destroy();
}

int SceneObject::SiblingIndex() const {
  const List& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  List& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // Rotating shifts the objects in between by one place. In A B C D, moving A to 2 gives B C A D,
  // and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

// The size is one past the last index, and SetSiblingIndex clamps it.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Name != path.substr(0, slash)) continue;
    // The first child with a matching name decides: for "Bar/Fill", a second "Bar" is not tried if
    // the first has no "Fill".
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name, Inactive inactive) {
  if (m_Name == name) return this;
  for (const auto& child : m_Children) {
    // Only children are tested, so the object on which the search starts can match even when it is
    // switched off.
    if (!child->IsSearched(inactive)) continue;
    if (const auto found = child->FindDescendant(name, inactive)) return found;
  }
  return {};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The reference is to the component itself, not to its slot, so it holds even if OnAttached adds
  // more components and the vector grows. The owner is set first, for OnAttached and RefreshState
  // to find.
  Component& attached = *m_Components.emplace_back(std::move(component));
  attached.m_Object = this;
  attached.OnAttached();
  attached.RefreshState();
}

}  // namespace driftshot
