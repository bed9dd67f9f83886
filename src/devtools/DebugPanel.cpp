/*
 * Builds a table of live text on screen: each registered function gets a row, which asks it again
 * in each frame and stamps the time of the answer. The panel is reached through a stored instance,
 * which the first one enabled puts there.
 */
#include "devtools/DebugPanel.hpp"

#include "core/singletons/InstanceSlot.hpp"
#include "engine/timing/WallClock.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void DebugElement::ElementINIT(std::string_view componentName, std::string_view name,
                               std::function<std::string()> action) {
  textNameUI->SetText(name);
  textComponent->SetText(componentName);
  MyFuncType = std::move(action);
  isReady = true;
}

void DebugElement::Update() {
  if (isReady) SetValue();
}

void DebugElement::SetValue() {
  textUI->SetText(MyFuncType());
  const std::string now = FormatDateTime(WallClock::Now());
  // Keeps what follows the first space. Without a space, npos + 1 wraps to 0 and the whole text
  // stays.
  textTimestamp->SetText(now.substr(now.find(' ') + 1));
}

Ref<DebugPanel> DebugPanel::instance() { return StoredInstance<DebugPanel>(); }

void DebugPanel::AddElement(Ref<SceneObject> obj, std::string_view name, std::function<std::string()> func) {
  const Ref<DebugElement> row = ElementTemplate.Instantiate({.parent = Container})->Get<DebugElement>();
  row->ElementINIT(obj->Name(), name, [obj, func, value = std::string()]() mutable {
    // `func` runs only while `obj` exists, so it may read `obj` without checking.
    if (obj) value = func();
    return value;
  });
  debugList.push_back(row);
}

void DebugPanel::OnEnable() {
  Ref<DebugPanel>& first = StoredInstance<DebugPanel>();
  if (first && first.Get() != this) return Object().Destroy();
  first = this;
  Object().Root()->MakePersistent();
}

}  // namespace driftshot
