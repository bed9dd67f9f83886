#pragma once

#include <memory>
#include <utility>

namespace driftshot {
namespace detail {

template <class T>
inline T* g_Service = nullptr;

void AtServiceShutdown(void (*shutDown)());

}  // namespace detail

/// Makes the run's one T from the given arguments. Call it before anything asks for that service.
template <class T, class... Args>
T& ProvideService(Args&&... args) {
  detail::g_Service<T> = std::make_unique<T>(std::forward<Args>(args)...).release();
  detail::AtServiceShutdown([] {
    std::default_delete<T>()(detail::g_Service<T>);
    detail::g_Service<T> = nullptr;
  });
  return *detail::g_Service<T>;
}

/// The run's one T, made on first use. All state that outlives a scene lives in services, which is what lets
/// the game be shut down and started afresh inside one process.
template <class T>
T& Service() {
  return detail::g_Service<T> ? *detail::g_Service<T> : ProvideService<T>();
}

/// The run's one T if it exists: for destructors, and for work that an unused service can skip.
template <class T>
T* FindService() {
  return detail::g_Service<T>;
}

/// Destroys every service, the newest first.
void ShutDownServices();

}  // namespace driftshot
