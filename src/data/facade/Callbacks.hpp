#pragma once

#include <functional>

namespace driftshot {

/// The callback, or one that does nothing if it is empty. The facade's callers may leave callbacks out, but the
/// backend expects them.
template <class... Args>
std::function<void(Args...)> OrIgnore(const std::function<void(Args...)>& callback) {
  return callback ? callback : [](Args...) {};
}

}  // namespace driftshot
