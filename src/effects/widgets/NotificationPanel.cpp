/*
 * Shows a message and has a tap run the given action before the panel hides.
 */
#include "effects/widgets/NotificationPanel.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void NotificationPanel::SetNotification(std::string_view msg, Action action) {
  // The label is optional. An empty message hides it and keeps its old text.
  if (NotificationMessage) {
    if (!msg.empty()) NotificationMessage->SetText(msg);
    NotificationMessage->Object().SetActive(!msg.empty());
  }
  TapToExit->onClick.Add(this, [this, action] {
    if (action) action();
    Object().SetActive(false);
  });
  Object().SetActive(true);
}

}  // namespace driftshot
