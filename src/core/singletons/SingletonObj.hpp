#pragma once

#include <string>
#include <typeinfo>

#include "core/singletons/InstanceSlot.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {

/// A class's name without its namespace.
std::string PlainClassName(const std::type_info& type);

/// Whether a scene must place the singleton, or `Instance()` may make it wherever a scene has none.
enum class SingletonPlacement { ByScene, OnDemand };

/// The base of a behaviour of which the scenes hold one. It goes with its object, and the next scene's takes over.
template <class T, SingletonPlacement kPlacement = SingletonPlacement::ByScene>
class SingletonObj : public Component {
 public:
  /// The one that is stored, else the first active one in the scene, else a new one on an object of its own. Making
  /// one that a scene should have placed is an error that tests hear.
  static T& Instance() {
    Ref<T>& instance = StoredInstance<T>();
    if (!instance) instance = FindComponent<T>();
    if (!instance) {
      const std::string name = PlainClassName(typeid(T));
      if constexpr (kPlacement == SingletonPlacement::ByScene)
        Log::QuietError("No scene placed the {}; one is made", name);
      instance = Build(name).template With<T>().Spawn()->template Get<T>();
    }
    return *instance;
  }

  /// The one that is stored, without looking for one or making one: for destruction steps.
  static Ref<T> Existing() { return StoredInstance<T>(); }

 protected:
  /// Destroys this object if another came first. An override calls it first, and must be harmless on a duplicate.
  void OnCreate() override {
    Ref<T>& instance = StoredInstance<T>();
    if (instance && instance.Get() != this) return Object().Destroy();
    instance = static_cast<T*>(this);
  }
};

}  // namespace driftshot
