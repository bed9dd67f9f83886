#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.hpp"

namespace driftshot {

struct HttpRequest {
  /// An HTTPS address; the server's certificate is always verified. Plain HTTP is allowed to 127.0.0.1 only.
  std::string url;
  /// With a body the request is a POST, and otherwise a GET.
  std::optional<std::string> body;
  /// Whole lines, such as "Content-Type: text/plain".
  std::vector<std::string> headers;
  /// A longer answer fails the request.
  size_t maxResponseBytes = 8 << 20;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
  /// 0 when no whole answer came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;

  bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
};

struct HttpJob;

/// A request under way. Dropping this cancels it, so a callback cannot outlive the object that holds its transfer.
class [[nodiscard]] HttpTransfer {
 public:
  HttpTransfer() = default;
  explicit HttpTransfer(std::weak_ptr<HttpJob> job) : m_Job(std::move(job)) {}
  HttpTransfer(HttpTransfer&&) = default;
  HttpTransfer& operator=(HttpTransfer&& other) noexcept;
  ~HttpTransfer() { Cancel(); }

  /// Abandons the request; its callback will not run.
  void Cancel();

  /// Lets the request run to its end unattended.
  void Detach() { m_Job.reset(); }

 private:
  std::weak_ptr<HttpJob> m_Job;
};

/// Web requests, reached as `Service<HttpClient>()`. They run on worker threads and never hold up a frame.
class HttpClient : public Tracked {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient() override;

  /// Starts a request. `onDone`, which may be empty, hears of success or failure from a later `DeliverCompletions`.
  HttpTransfer Send(HttpRequest request, Callback onDone);

  /// Runs the callbacks of the requests that have ended. The frame loop calls this.
  void DeliverCompletions();

  bool IsBusy() const { return !m_Jobs.empty(); }

 private:
  std::vector<std::shared_ptr<HttpJob>> m_Jobs;
};

/// Percent-encodes `text` for use as a key or a value in a query.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace driftshot
