/*
 * Turns calls to the game's web service into HTTP requests and sorts each outcome into a result or
 * an error. SendGet and SendPost build the request, Send completes its address, and Deliver judges
 * the response once it arrives. An instance holds no state: the address and the HTTP client are
 * looked up for each request, and what a reply needs later travels inside the lambdas.
 */
#include "data/server/OwnServer.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/net/HttpClient.hpp"

namespace driftshot {
namespace {

/// Bodies can hold personal data, such as the player's address, so only a debug build logs them.
std::string_view Loggable([[maybe_unused]] std::string_view body) {
#ifdef NDEBUG
  return "(not logged)";
#else
  return body;
#endif
}

// Ends in one call: the step that read returned, or onError if there is one. Status 0 stands for a
// request that got no answer, so the error text is used; for a failing status such as 404 the body
// is the message.
void Deliver(const HttpResponse& response, const OwnServer::ReplyReader& read, const OwnServer::OnError& onError) {
  const auto fail = [&](std::string message) {
    if (onError) onError({.ErrorMessage = std::move(message)});
  };
  if (!response.IsSuccess()) return fail(response.status == 0 ? response.error : response.body);

  std::function<void()> succeed;
  try {
    const Json reply = Json::Parse(response.body);
    if (reply.IsNull()) throw JsonError("it is null");
    succeed = read(reply);
  } catch (const JsonError& error) {
    return fail(fmt::format("The reply could not be read: {}", error.what()));
  }
  // Runs outside the try block, so a JsonError thrown by the caller's own result callback is not
  // reported as an unreadable reply.
  succeed();
}

/// Puts the service's address before the request's own, and sends it.
void Send(HttpRequest request, HttpClient::Callback onDone) {
  const OwnServerSettings& settings = Service<OwnServerSettings>();
  if (settings.BASE_URI.empty()) return onDone({.error = "The game server has no address"});
  // The base already ends in "api/", so an appendix of "scores" becomes "api/scores" after the
  // address; one with a leading slash would double it.
  request.url.insert(0, settings.BASE_API_URI());
  Service<HttpClient>().Send(std::move(request), std::move(onDone)).Detach();
}

}  // namespace

void OwnServer::SendGet(std::string_view uriAppendix, const QueryParams& queryParams, ReplyReader read,
                        OnError onError) {
  if (!read) throw std::invalid_argument("A GET request needs a result callback");
  std::string target(uriAppendix);
  char separator = '?';
  for (const auto& [key, value] : queryParams) {
    // The exchange yields '?' for the first pair and '&' from then on: a=1 and b=2 add "?a=1&b=2".
    target += fmt::format("{}{}={}", std::exchange(separator, '&'), EscapeUrlComponent(key),
                          EscapeUrlComponent(value.AsString()));
  }
  // The path is copied because the view may be gone when the response comes. It is the appendix
  // without the query, so parameter values stay out of this log line.
  Send({.url = target}, [path = std::string(uriAppendix), read, onError](const HttpResponse& response) {
    if (response.IsSuccess()) Log::Info("{}  response:\n{}", path, Loggable(response.body));
    Deliver(response, read, onError);
  });
}

void OwnServer::SendPost(std::string_view uriAppendix, std::string body, ReplyReader read, OnError onError) {
  const std::string path(uriAppendix);
  Log::Info("Sending POST ({}):\n{}", path, Loggable(body));
  Send({.url = path, .body = std::move(body), .headers = {"Content-Type: application/json; charset=UTF-8"}},
       [path, read, onError](const HttpResponse& response) {
         if (!read) return;
         Log::Info("response to '{0}' ({1}):\n{2}", path, response.status, Loggable(response.body));
         Deliver(response, read, onError);
       });
}

}  // namespace driftshot
