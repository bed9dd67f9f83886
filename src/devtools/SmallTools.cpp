/*
 * Small aids for trying things on a device: logging stored raft values, posting sample
 * notifications and appending to a message label. The logger polls its switches in each frame,
 * while the notifications run on a timer that sets itself again.
 */
#include "devtools/SmallTools.hpp"

#include "core/GameManager.hpp"
#include "engine/base/Log.hpp"
#include "engine/host/Device.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Label.hpp"
#include "raft/build/Raft_Save_Load.hpp"

namespace driftshot {
namespace {

constexpr char kChannelId[] = "channel_id";

void LogStored(const std::string& key) { Log::Info("{}", Service<KeyValueStore>().GetInt(key)); }

}  // namespace

void DebugSettingsStore::Update() {
  constexpr int kSlotCount = 24;
  const Raft_Save_Load& saves = GameManager::Instance().Get_RaftSaveLoad();
  if (std::exchange(debugRaftMaterial, false)) LogStored(saves.RaftMaterialPath());
  // The exchange clears the switch as it reads it, so one setting logs slots 0 to 23 once and not
  // in every frame.
  if (std::exchange(debugRaftSlotsState, false)) {
    for (int slot = 0; slot < kSlotCount; ++slot) LogStored(saves.RaftSlotStatePath(slot));
  }
}

void MobileNotifications::SendMobileNotification() {
  constexpr float kDelay = 60.f;
  Service<Device>().PostNotification(kChannelId, {"Your Title", "Your Text", "icon_0", "icon_1"}, kDelay);
}

void MobileNotifications::OnStart() {
  constexpr float kFirstWait = 5.f;
  // Comes before the first post, which names this channel by its id.
  Service<Device>().RegisterNotificationChannel(
      {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications", .importance = 3});
  KeepSending(kFirstWait);
}

void MobileNotifications::KeepSending(float wait) {
  constexpr float kInterval = 20.f;
  // Posts go out 5, 25 and 45 seconds after the start, and so on. With the minute's delay they are
  // due at 65, 85 and 105.
  After(wait, [this] {
    SendMobileNotification();
    KeepSending(kInterval);
  });
}

void TempAllianceMenuComponent::UpdateMsgText(std::string_view text) {
  MsgText->SetText(MsgText->Text() + std::string(text));
}

}  // namespace driftshot
