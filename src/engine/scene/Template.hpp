#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"

namespace driftshot {

class Builder;
class SceneObject;

/// Where a new object goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
  Ref<SceneObject> parent;
  /// In the world.
  std::optional<Vec2> position;
  /// In the world, in degrees.
  std::optional<float> angle;
};

/// A function that builds an object tree, as a value that tables and behaviours can hold:
/// `Template ball = TennisBall;` or `Template hull = [] { return Hull(Material::Wood); };`.
class Template {
 public:
  Template() = default;

  template <class Function>
  requires(!std::same_as<Function, Template> && std::invocable<Function>) Template(Function build)
      : m_Build(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(m_Build); }

  /// Builds the tree and brings it to life, named after its root plus "(Clone)". Throws when empty.
  Ref<SceneObject> Instantiate(const Placement& at = {}) const;

  /// Builds the tree and leaves it asleep: to read the template's values, or to add to it.
  /// A tree that is not spawned is dropped when the frame ends.
  Builder Make() const;

  /// The name of the tree's root. The first call builds the tree to find out.
  const std::string& Name() const;

  /// Instantiates the template that `original` came from, and gives each of its objects the pose, layer, tag and
  /// switch of its counterpart. Components start as the template has them, but for what `OnCloned` takes over.
  static Ref<SceneObject> Clone(const SceneObject& original, const Placement& at = {});

 private:
  static void CopyState(const SceneObject& original, SceneObject& clone);

  std::function<Builder()> m_Build;
  mutable std::optional<std::string> m_Name;
};

}  // namespace driftshot
