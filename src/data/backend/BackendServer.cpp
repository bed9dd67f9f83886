/*
 * Sends the two questions that need the game server. Each goes through a helper that packs the
 * caller's callbacks with Unwrapping before OwnServer gets them. A reply then reaches either the
 * result callback or the error callback.
 */
#include "data/backend/GameServiceApiImpl.hpp"

#include <algorithm>

#include "data/server/OwnServer.hpp"
#include "engine/timing/WallClock.hpp"

namespace driftshot {
namespace {

/// Takes a reply out of its envelope, and hands it to the callback that it is meant for.
template <class T>
ResultCallback<ApiResponse<T>> Unwrapping(ResultCallback<T> resultCallback, ErrorCallback errorCallback) {
  // Captures by value, as the parameters are gone once this returns and the reply is handled
  // later. An empty callback is skipped, since calling an empty std::function throws.
  return [=](const ApiResponse<T>& reply) {
    if (!reply.Error && resultCallback) resultCallback(reply.Result);
    if (reply.Error && errorCallback) errorCallback(reply.CreateGameServiceError());
  };
}

// T follows from the callback: a ResultCallback<bool> expects an ApiResponse<bool>.
template <class T>
void GetFromOwnServer(std::string_view urlAppendix, const OwnServer::QueryParams& parameters,
                      ResultCallback<T> resultCallback, ErrorCallback errorCallback) {
  // The error callback goes in twice: wrapped, for an error that the reply carries, and bare, for
  // OwnServer's own use.
  OwnServer::Get(urlAppendix, parameters, Unwrapping(resultCallback, errorCallback), errorCallback);
}

template <class T>
void PostToOwnServer(std::string_view urlAppendix, const auto& request, ResultCallback<T> responseCallback,
                     ErrorCallback errorCallback) {
  OwnServer::PostJson(urlAppendix, request, Unwrapping(responseCallback, errorCallback), errorCallback);
}

/// "2026-03-09T14:05:00Z".
std::string UniversalTimeText() {
  std::string text = FormatDateTime(WallClock::UtcNow()) + 'Z';
  std::ranges::replace(text, ' ', 'T');
  return text;
}

}  // namespace

void GameServiceApiImpl::CheckTime(ResultCallback<bool> resultCallback, ErrorCallback errorCallback) {
  PostToOwnServer("Players/CheckTime", UniversalTimeText(), std::move(resultCallback), std::move(errorCallback));
}

void GameServiceApiImpl::GetIPLocation(ResultCallback<IPLocationResult> resultCallback, ErrorCallback errorCallback) {
  GetFromOwnServer("/IPLocation", {}, std::move(resultCallback), std::move(errorCallback));
}

}  // namespace driftshot
