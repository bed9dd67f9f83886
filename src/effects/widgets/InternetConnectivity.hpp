#pragma once

#include <functional>
#include <string>

#include "effects/Configured.hpp"
#include "engine/net/HttpClient.hpp"

namespace driftshot {

struct InternetConnectivitySettings {
  /// A yes/no window.
  Template MessageTemplate;
  std::string probeAddress = "https://example.com/";
};

/// Finds out whether the internet can be reached, for a scene that cannot do without it.
class InternetConnectivity : public Configured<InternetConnectivitySettings> {
 public:
  using Configured::Configured;

  /// Answers in a later frame. When the answer is no, it first shows the message.
  void internetConnectivity(std::function<void(bool reachable)> onAnswer = {});
  /// Stops time under a window whose two buttons both quit.
  void ShowMessageUI(const std::string& Message);

 private:
  HttpTransfer m_Probe;
};

}  // namespace driftshot
