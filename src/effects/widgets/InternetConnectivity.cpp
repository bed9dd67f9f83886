/*
 * Takes the success of one HTTP request as proof of a connection, and on failure puts up a window
 * that stops time.
 */
#include "effects/widgets/InternetConnectivity.hpp"

#include "core/menus/PopUpManager.hpp"
#include "core/messages/MessageYesOrNo.hpp"
#include "engine/base/Log.hpp"
#include "engine/host/Device.hpp"

namespace driftshot {
namespace {

constexpr char kNoConnection[] = "No internet connection";

}  // namespace

void InternetConnectivity::internetConnectivity(std::function<void(bool)> onAnswer) {
  m_Probe = Service<HttpClient>().Send({.url = probeAddress}, [this, onAnswer](const HttpResponse& response) {
    if (!response.IsSuccess()) {
      Log::Warning(kNoConnection);
      ShowMessageUI(kNoConnection);
    }
    // The callback may be empty. It runs after the message, so time may already stand still when
    // it receives false.
    if (onAnswer) onAnswer(response.IsSuccess());
  });
}

void InternetConnectivity::ShowMessageUI(const std::string& Message) {
  // Without a popup manager the failure is only logged, and time runs on.
  if (!PopUpManager::Existing()) return Log::Warning(kNoConnection);
  const auto quit = [] { Service<Device>().RequestQuit(); };
  PopUpManager::Instance()
      .Show<MessageYesOrNo>(MessageTemplate)
      ->SetData("Debug Message", Message, quit, quit, "No", "Yes");
  Time::SetScale(0.f);
}

}  // namespace driftshot
