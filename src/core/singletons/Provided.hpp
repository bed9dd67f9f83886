#pragma once

#include <functional>
#include <utility>

#include "engine/base/Services.hpp"

namespace driftshot {
namespace detail {

template <class T>
struct Finder {
  std::function<T&()> find;
};

}  // namespace detail

/// Tells a floor of the game where to find a T that a floor above it fills in, such as the tutorial's lessons for
/// the battle. The composition of the game calls it as the game starts, so that a lower floor needs no higher header.
template <class T>
void Provide(std::function<T&()> find) {
  Service<detail::Finder<T>>().find = std::move(find);
}

/// The T that was provided, found anew on each call, as `Instance()` would find it. Throws if none was.
template <class T>
T& Provided() {
  return Service<detail::Finder<T>>().find();
}

}  // namespace driftshot
