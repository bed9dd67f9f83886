#pragma once

#include <string_view>

#include "effects/Configured.hpp"

namespace driftshot {

class Button;
class Label;

struct DebugSettingsStoreSettings {
  bool debugRaftMaterial = false;
  bool debugRaftSlotsState = false;
};

/// Logs what the device's store holds of the selected raft, once for each time that a switch is set.
class DebugSettingsStore : public Configured<DebugSettingsStoreSettings> {
 public:
  using Configured::Configured;

 private:
  void Update() override;
};

/// Posts a sample notification every twenty seconds.
class MobileNotifications : public Component {
 public:
  /// It shows a minute later.
  void SendMobileNotification();

 private:
  void OnStart() override;
  void KeepSending(float wait);
};

struct TempAllianceMenuComponentSettings {
  Ref<Label> MsgText;
  Ref<Button> GetGroupsButton;
};

/// A message board for trying out an alliance panel. The game has no groups to fetch.
class TempAllianceMenuComponent : public Configured<TempAllianceMenuComponentSettings> {
 public:
  using Configured::Configured;

  void GetGroups() {}
  /// Appends to the board.
  void UpdateMsgText(std::string_view text);
};

/// The check for objects that have lost a behaviour. It never has one to report: templates are code, so a missing
/// behaviour does not compile, and one that is removed leaves no gap.
class FindMissingScripts : public Component {};

/// Marks an object whose pictures are being compared.
class TestCompression : public Component {};

}  // namespace driftshot
