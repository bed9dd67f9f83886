#pragma once

#include <stop_token>

#include "engine/net/HttpClient.hpp"

namespace driftshot {

/// Carries out one request, blocking until it ends or `stop` is requested. For worker threads only.
HttpResponse PerformRequest(const HttpRequest& request, std::stop_token stop);

}  // namespace driftshot
