#pragma once

#include <functional>
#include <string>
#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

class Label;

struct DebugElementSettings {
  Ref<Label> textNameUI;
  Ref<Label> textUI;
  Ref<Label> textComponent;
  Ref<Label> textTimestamp;
};

/// A row of the `DebugPanel`, which shows what a function answers in each frame.
class DebugElement : public Configured<DebugElementSettings> {
 public:
  using Configured::Configured;

  void ElementINIT(std::string_view componentName, std::string_view name, std::function<std::string()> action);

 private:
  void Update() override;
  void SetValue();

  std::function<std::string()> MyFuncType;
  bool isReady = false;
};

struct DebugPanelSettings {
  /// Has a `DebugElement`.
  Template ElementTemplate;
  Ref<SceneObject> Container;
};

/// Shows live values on screen. The first one outlives its scene, and later ones destroy themselves.
class DebugPanel : public Configured<DebugPanelSettings> {
 public:
  using Configured::Configured;

  static Ref<DebugPanel> instance();

  /// Adds a row, which keeps its last value once `obj` is gone.
  void AddElement(Ref<SceneObject> obj, std::string_view name, std::function<std::string()> func);

  std::vector<Ref<DebugElement>> debugList;

 private:
  void OnEnable() override;
};

}  // namespace driftshot
