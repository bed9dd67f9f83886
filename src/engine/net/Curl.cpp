/*
 * Carries out one HTTP request with libcurl on the calling thread, and reports a failed transfer
 * as an error text in the response. `PerformRequest` sets up a fresh handle, has
 * `RequireTrustedServer` limit where it may connect, and then blocks. Meanwhile libcurl calls back
 * into `Receive` with the bytes of the body and into `ShouldAbort` to learn of a requested stop.
 */
#include "engine/net/Curl.hpp"

#include <curl/curl.h>

namespace driftshot {
namespace {

constexpr long kMaxRedirects = 5;

template <auto Free>
struct Freer {
  void operator()(auto* handle) const { Free(handle); }
};

template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, Freer<Free>>;

struct Download {
  std::string body;
  size_t limit;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // With a limit of 10 and 8 bytes held, 2 more are taken but 3 end the transfer as
  // `CURLE_WRITE_ERROR`, which `PerformRequest` reports as too large.
  if (download.body.size() + count > download.limit) return CURL_WRITEFUNC_ERROR;
  download.body.append(bytes, count);
  return count;
}

int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Anything but zero makes libcurl abort the transfer.
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

bool IsLoopback(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
  // The host is compared as text, so "localhost" does not count.
  return std::string_view(Owned<char, curl_free>(host).get()) == "127.0.0.1";
}

void RequireTrustedServer(CURL* curl, const std::string& url) {
  const bool isLoopback = IsLoopback(url);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
  // Even a loopback server can redirect to HTTPS only.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Unencrypted traffic must not leave this machine by way of a proxy.
  if (isLoopback) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
}

}  // namespace

HttpResponse PerformRequest(const HttpRequest& request, std::stop_token stop) {
  const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
  CURL* curl = handle.get();
  if (!curl) return {.error = "The HTTP library could not be started"};

  Owned<curl_slist, curl_slist_free_all> headers;
  // Appending returns the head of the list, which stays the same after the first line. The owner
  // must let go of it first, or `reset` would free the list it is given.
  for (const std::string& line : request.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));
  Download download{.limit = request.maxResponseBytes};

  RequireTrustedServer(curl, request.url);
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  // Without this libcurl would not call `ShouldAbort` at all.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  if (request.body) {
    // The size is given because a body may contain zero bytes. libcurl does not copy the body, so
    // `request` must stay alive until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
  }

  const CURLcode result = curl_easy_perform(curl);
  if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  // A status such as 404 is still a whole answer: it comes back with its body and no error text.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(download.body)};
}

std::string EscapeUrlComponent(std::string_view text) {
  // A length of 0 would make libcurl measure the text itself, and a view need not end in a zero.
  if (text.empty()) return {};
  return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace driftshot
