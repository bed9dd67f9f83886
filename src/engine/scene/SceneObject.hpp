#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Template;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A component as a `T`, if it is one. Nothing derives from a final class, so for one the exact type says: that is far
/// quicker than a `dynamic_cast`, which walks the classes that a component's derives from whenever it is not one.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T>) {
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

/// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing with a pose, ordered children and components. Made with `Build` (Builder.hpp).
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string_view tag) { m_Tag = tag; }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer);
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  std::string Describe() const override { return Path(); }

  // Life

  /// This object's own switch.
  bool ActiveSelf() const { return m_ActiveSelf; }
  /// In a scene, with its own switch and those of all its ancestors on.
  bool IsActive() const { return m_Active; }
  void SetActive(bool active);

  /// Destroys it, with its children, after this frame's late update. Until then it is whole and usable.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Whether it or an ancestor is waiting to be destroyed.
  bool IsDoomed() const;
  /// Lets this root object survive scene changes.
  void MakePersistent() { m_Persistent = true; }

  // Hierarchy

  Ref<SceneObject> Parent() const { return m_Parent; }
  Ref<SceneObject> Root();
  /// Becomes the last child of `parent` at once; with none, a root of the scene.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  /// Throws when there is no such child.
  Ref<SceneObject> Child(int index) const { return m_Children.at(index).get(); }
  /// A snapshot, which stays safe to walk while children come and go.
  std::vector<Ref<SceneObject>> Children() const;
  void DestroyChildren();

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// The direct child of that name, active or not; "Bar/Fill" goes further down.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// The first object of that name, depth first, starting with this one.
  Ref<SceneObject> FindDescendant(std::string_view name, Inactive inactive = Inactive::Include);

  // Components

  /// Adds a component. On an active object its creation step runs at once.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

  /// The first component of that type on this object, or an empty handle.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_Components) {
      if (T* match = ComponentAs<T>(component.get())) return match;
    }
    return {};
  }

  /// The first on this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const auto& child : m_Children) {
      if (!child->IsSearched(inactive)) continue;
      if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
    }
    return {};
  }

  /// The first on this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !m_Parent ? own : m_Parent->GetInParents<T>();
  }

  /// All on this object and below it, depth first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    ForEachInChildren<T>([&](T& component) { found.push_back(component); }, inactive);
    return found;
  }

  /// Visits this object's components of a type, which may be a plain interface. Allocates nothing.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
      if (T* match = ComponentAs<T>(m_Components[i].get())) visit(*match);
    }
  }

  template <class T, class Visit>
  void ForEachInChildren(Visit&& visit, Inactive inactive = Inactive::Skip) const {
    ForEach<T>(visit);
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
      if (m_Children[i]->IsSearched(inactive)) m_Children[i]->ForEachInChildren<T>(visit, inactive);
    }
  }

  // Pose. Angles are degrees, anticlockwise about z. Setting a position from a Vec2 leaves z alone.

  Vec3 LocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_LocalPosition.z)); }
  Vec3 LocalScale() const { return m_LocalScale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, m_LocalScale.z)); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Turns about x and y are seen head on: they squash the picture, and flip it at 180.
  Vec3 LocalEuler() const { return m_LocalEuler; }
  void SetLocalEuler(Vec3 euler);
  float LocalAngle() const { return m_LocalEuler.z; }
  void SetLocalAngle(float angle) { SetLocalEuler({m_LocalEuler.x, m_LocalEuler.y, angle}); }

  Vec3 Position() const { return {WorldMatrix().origin, m_WorldZ}; }
  Vec2 Position2D() const { return WorldMatrix().origin; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);
  void Translate(Vec2 worldOffset) { SetPosition(Position2D() + worldOffset); }
  /// The world angle. Under a mirroring parent the local angle counts backwards.
  float Angle() const;
  void SetAngle(float angle);
  /// The product of the scales from the root down, signs included.
  Vec2 WorldScale() const;
  /// Unit axes that come from the world rotation alone, whatever the scale.
  Vec2 Right() const { return Orientation().x; }
  Vec2 Up() const { return Orientation().y; }

  Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Point(worldPoint); }
  const Affine& WorldMatrix() const {
    if (m_Moved) UpdateWorldPose();
    return m_World;
  }

  /// Marks an object that moves in fixed steps, so that it and its children are drawn between two steps.
  void SetInterpolated(bool interpolated);
  /// Where to draw it this frame.
  Affine DrawMatrix() const;

 private:
  friend class Builder;
  friend class Component;
  friend class Drawable;
  friend class Template;
  friend class World;

  using List = std::vector<std::unique_ptr<SceneObject>>;

  /// How an interpolated object moved during the last fixed step, and what takes part of that back for drawing.
  struct StepMotion {
    Vec2 travel{0.f};
    float turn = 0.f;
    Affine correction;
  };

  bool IsSearched(Inactive inactive) const { return m_ActiveSelf || inactive == Inactive::Include; }
  void Attach(std::unique_ptr<Component> component);
  template <class... Args>
  void Notify(void (Component::*notice)(Args...), Args... args);

  List& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  /// Moves it under `parent`, or to the scene's roots, without waking or stopping anything.
  void Relink(SceneObject* parent, Keep keep);
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
  void EndComponents();

  void MarkMoved();
  void UpdateWorldPose() const;
  float ParentHandedness() const;
  Affine Orientation() const;

  std::string m_Name;
  std::string m_Tag;
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_Active = false;
  /// For a root: whether it is in the scene, as opposed to still being built.
  bool m_Spawned = false;
  bool m_Doomed = false;
  bool m_Persistent = false;

  SceneObject* m_Parent = nullptr;
  std::vector<std::unique_ptr<Component>> m_Components;
  List m_Children;
  std::unique_ptr<Template> m_MadeFrom;

  Vec3 m_LocalPosition{0.f};
  Vec3 m_LocalEuler{0.f};
  Vec3 m_LocalScale{1.f};
  mutable Affine m_World;
  mutable float m_WorldZ = 0.f;
  mutable bool m_Moved = true;
  bool m_MovesAreWatched = false;
  std::unique_ptr<StepMotion> m_StepMotion;
};

}  // namespace driftshot
