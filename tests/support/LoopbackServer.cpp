/*
 * Serves plain or encrypted requests in the background and answers them through the test's
 * function. The constructor binds a free port, builds the URL from it and waits until the server
 * runs, so a test can send at once. FinishRequests is the client's side and delivers the answers
 * on the calling thread.
 */
#include "support/LoopbackServer.hpp"

#include <fmt/core.h>
#include <httplib.h>

namespace driftshot {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer, Security security)
    : m_Server(security == Security::Plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
  // httplib calls this from worker threads, so answer has to guard whatever it shares with the
  // test.
  const auto handle = [answer](const httplib::Request& request, httplib::Response& response) {
    const Reply reply =
        answer({request.method, request.target, request.get_header_value("Content-Type"), request.body});
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  };
  m_Server->Get(".*", handle).Post(".*", handle);
  // A failed bind gives a negative port, for which the wait below is skipped, or it could go on
  // forever.
  const int port = m_Server->bind_to_any_port("127.0.0.1");
  m_Url = fmt::format("{}://127.0.0.1:{}/", security == Security::Plain ? "http" : "https", port);
  m_Listener = std::jthread([this] { m_Server->listen_after_bind(); });
  // A server that has not started yet would miss the request to stop.
  while (port > 0 && !m_Server->is_running()) std::this_thread::sleep_for(1ms);
}

// Stopping makes listen_after_bind return. The members then go in reverse order, so the jthread
// joins before the server it uses is destroyed.
LoopbackServer::~LoopbackServer() { m_Server->stop(); }

void FinishRequests(HttpClient& client) {
  while (client.IsBusy()) {
    std::this_thread::sleep_for(1ms);
    client.DeliverCompletions();
  }
}

}  // namespace driftshot
