#pragma once

#include <string_view>

#include "effects/Configured.hpp"

namespace driftshot {

class Button;
class Label;

struct NotificationPanelSettings {
  Ref<Button> TapToExit;
  Ref<Label> NotificationMessage;
};

/// A line of text that stays until it is tapped.
class NotificationPanel : public Configured<NotificationPanelSettings> {
 public:
  using Configured::Configured;

  /// Shows the panel. A tap runs every action that it has ever been given, and hides it.
  void SetNotification(std::string_view msg, Action action = {});
};

}  // namespace driftshot
