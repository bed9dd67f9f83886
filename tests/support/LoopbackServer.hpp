#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpClient.hpp"

namespace httplib {
class Server;
}

namespace driftshot {

/// A real web server on this machine, which answers every request through one function, on a thread of its own.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// The path and the query, as sent.
    std::string target;
    std::string contentType;
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  enum class Security { Plain, SelfSigned };

  explicit LoopbackServer(std::function<Reply(const Request&)> answer, Security security = Security::Plain);
  ~LoopbackServer();

  /// The server's root, ending in "/".
  const std::string& Url() const { return m_Url; }

 private:
  std::unique_ptr<httplib::Server> m_Server;
  std::string m_Url;
  std::jthread m_Listener;
};

/// Delivers completions, as the frame loop would, until no request is left.
void FinishRequests(HttpClient& client);

}  // namespace driftshot
