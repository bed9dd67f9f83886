#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/server/ApiResponse.hpp"
#include "engine/storage/JsonRecord.hpp"

namespace driftshot {

/// Where the game's own web service is, reached as `Service<OwnServerSettings>()`. The game ships with no address, and
/// until one is set every request fails without touching the network.
struct OwnServerSettings {
  std::string BASE_API_URI() const { return BASE_URI + "api/"; }

  /// An HTTPS address that ends in "/".
  std::string BASE_URI;
};

/// A JSON client for that service. The callbacks run on the frame loop; the error callback hears of an error status,
/// of a request that got no answer, and of an answer that cannot be read.
class OwnServer {
 public:
  using OnError = std::function<void(const GameServiceError&)>;

  /// Keys and values, in order. A null value is sent as an empty text.
  using QueryParams = Json::Object;

  template <class T>
  static void Get(std::string_view uriAppendix, const QueryParams& queryParams,
                  std::function<void(const T&)> resultCallback, OnError errorCallback) {
    SendGet(uriAppendix, queryParams, ReaderFor(std::move(resultCallback)), std::move(errorCallback));
  }

  /// Without a result callback, the outcome is ignored altogether.
  template <class Res>
  static void PostJson(std::string_view uriAppendix, const auto& requestData,
                       std::function<void(const Res&)> resultCallback, OnError errorCallback,
                       [[maybe_unused]] bool useGameServiceJsonSerializer = false) {
    SendPost(uriAppendix, ToJsonText(requestData), ReaderFor(std::move(resultCallback)), std::move(errorCallback));
  }

  /// Reads a reply and gives the step that delivers it: two steps, so that only reading can count as a bad reply.
  using ReplyReader = std::function<std::function<void()>(const Json&)>;

 private:
  template <class T>
  static ReplyReader ReaderFor(std::function<void(const T&)> resultCallback) {
    if (!resultCallback) return {};
    return [resultCallback](const Json& reply) { return std::bind_front(resultCallback, FromJson<T>(reply)); };
  }

  static void SendGet(std::string_view uriAppendix, const QueryParams& queryParams, ReplyReader read, OnError onError);
  static void SendPost(std::string_view uriAppendix, std::string body, ReplyReader read, OnError onError);
};

}  // namespace driftshot
