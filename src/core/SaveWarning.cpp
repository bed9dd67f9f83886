#include "core/SaveWarning.hpp"

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/messages/ErrorMessagePopup.hpp"
#include "data/design/TemplateList.hpp"
#include "engine/base/Services.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

/// A commit that fails only for a moment, as when a backup program holds the file, is not worth a window.
constexpr float kPatienceSeconds = 1.f;

bool IsIdleAtHome() {
  const Ref<PopUpManager> popUps = PopUpManager::Existing();
  return popUps && !popUps->AnyOpen() && GameManager::Instance().CurrentGameState() == GameState::HomeScreen;
}

}  // namespace

void SaveWarning::Update() {
  if (!Service<KeyValueStore>().IsFailing()) {
    m_SecondsFailing = 0.f;
    m_HasTold = false;
    return;
  }
  m_SecondsFailing += Time::UnscaledDelta();
  if (m_HasTold || m_SecondsFailing < kPatienceSeconds || !IsIdleAtHome()) return;

  m_HasTold = true;
  const Template& window = GameManager::Instance().Templates->ErrorMessagePopup;
  const auto message = PopUpManager::Instance().Show<ErrorMessagePopup>(window);
  // More room on the disk would not help while another program holds the files.
  const char* const text = Service<KeyValueStore>().IsLocked() ? "GENERAL_SaveLocked" : "GENERAL_SaveFailed";
  message->SetLocaKeys("GENERAL_SaveFailedTitle", text, "GENERAL_Ok");
  message->SetData({}, {}, {}, {});
}

}  // namespace driftshot
