#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

/// Puts an object tree together while it sleeps: no creation step runs before `Spawn`. It is only a handle, so it
/// can be chained, kept in a variable and added to in a loop.
///
///     Builder TennisBall() {
///       Ref<SpriteRenderer> picture;
///       return Build("TennisBall")
///           .Layer(Layers::Projectile)
///           .Child(Build("Sprite").With<SpriteRenderer>({.sprite = "SpriteBase/Items/Tennis Ball"}).Into(picture))
///           .With<Body>({.mass = 1.f})
///           .With<Projectile>([&](Projectile& projectile) { projectile.m_Sprite = picture; });
///     }
class Builder {
 public:
  explicit Builder(Ref<SceneObject> object) : m_Object(object) {}

  Builder Named(std::string name) const;
  Builder Tag(std::string_view tag) const;
  Builder Layer(int layer) const;
  Builder Active(bool active) const;
  Builder Hidden() const { return Active(false); }

  /// The pose, relative to the parent.
  Builder At(Vec2 position) const;
  Builder At(float x, float y, float z = 0.f) const;
  Builder Angle(float degrees) const;
  Builder Scale(float scale) const { return Scale(scale, scale); }
  Builder Scale(float x, float y) const;

  /// Adds a component as it comes.
  template <class T>
  Builder With() const {
    m_Object->Add<T>();
    return *this;
  }

  /// Adds a component that is constructed from its `Settings`.
  template <class T>
  Builder With(const typename T::Settings& settings) const {
    m_Object->Add<T>(settings);
    return *this;
  }

  /// Adds a component and lets `setUp` fill in its fields.
  template <class T, std::invocable<T&> SetUp>
  Builder With(SetUp&& setUp) const {
    setUp(*m_Object->Add<T>());
    return *this;
  }

  /// Changes a component that the object already has.
  template <class T, std::invocable<T&> Change>
  Builder Edit(Change&& change) const {
    change(*m_Object->Get<T>());
    return *this;
  }

  /// Switches off the component that was added last.
  Builder Disabled() const;

  /// Notes the object, or its first component of a type, for linking it to something later in the chain.
  Builder Into(Ref<SceneObject>& link) const;
  template <class T>
  Builder Into(Ref<T>& link) const {
    link = Get<T>();
    return *this;
  }

  /// Appends children, in the order given.
  Builder Child(const Builder& child) const;
  Builder Children(std::initializer_list<Builder> children) const;

  Ref<SceneObject> Object() const { return m_Object; }
  template <class T>
  Ref<T> Get() const {
    return m_Object->Get<T>();
  }

  /// Puts the tree into the scene. The creation steps of its active objects have run when this returns.
  Ref<SceneObject> Spawn(const Placement& at = {}) const;

 private:
  Ref<SceneObject> m_Object;
};

/// Starts a new, sleeping object.
Builder Build(std::string name);

}  // namespace driftshot
