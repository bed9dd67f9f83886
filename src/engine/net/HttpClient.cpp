/*
 * Runs each request on a worker thread of its own and hands the answer to the thread that calls
 * `DeliverCompletions`. The worker fills in the response and then sets `done`; after that the job
 * is taken off the list and its callback runs.
 */
#include "engine/net/HttpClient.hpp"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Services.hpp"
#include "engine/net/Curl.hpp"
#include "engine/scene/FrameLoop.hpp"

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
    // The job stays listed until its worker ends; nobody waits for it here.
    job->onDone = nullptr;
  }
}

HttpClient::HttpClient() { Service<FrameLoop>().On(Phase::Completions).Add(this, &HttpClient::DeliverCompletions); }

HttpClient::~HttpClient() {
  // Stopping all of them first lets the workers wind down together, before destroying the jobs
  // joins them one by one.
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
    // Keeps the response alive while the callback runs, as the list no longer does.
    const std::shared_ptr<HttpJob> job = m_Jobs[i];
    m_Jobs.erase(m_Jobs.begin() + i);
    if (const Callback onDone = std::move(job->onDone)) Contain(this, [&] { onDone(job->response); });
  }
}

}  // namespace driftshot
