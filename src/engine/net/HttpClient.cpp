#include "engine/net/HttpClient.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Log.hpp"
#include "engine/net/Curl.hpp"

namespace driftshot {

struct HttpJob {
  HttpClient::Callback onDone;
  /// Belongs to the worker until `done` is set.
  HttpResponse response;
  std::atomic<bool> done = false;
  /// Last, so that it is joined before the rest goes.
  std::jthread worker;
};

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
  Cancel();
  m_Job = std::move(other.m_Job);
  return *this;
}

void HttpTransfer::Cancel() {
  if (const auto job = m_Job.lock()) {
    job->worker.request_stop();
    job->onDone = nullptr;
  }
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  for (const auto& job : m_Jobs) job->worker.request_stop();
}

HttpTransfer HttpClient::Send(HttpRequest request, Callback onDone) {
  HttpJob& job = *m_Jobs.emplace_back(std::make_shared<HttpJob>());
  job.onDone = std::move(onDone);
  job.worker = std::jthread([&job, request = std::move(request)](std::stop_token stop) {
    job.response = PerformRequest(request, std::move(stop));
    job.done = true;
  });
  return HttpTransfer(m_Jobs.back());
}

void HttpClient::DeliverCompletions() {
  // By index, since a callback may send further requests.
  for (size_t i = 0; i < m_Jobs.size();) {
    if (!m_Jobs[i]->done) {
      ++i;
      continue;
    }
    const std::shared_ptr<HttpJob> job = m_Jobs[i];
    m_Jobs.erase(m_Jobs.begin() + i);
    try {
      if (const Callback onDone = std::move(job->onDone)) onDone(job->response);
    } catch (const std::exception& error) {
      Log::Error("A web request's callback failed: {}", error.what());
    }
  }
}

}  // namespace driftshot
