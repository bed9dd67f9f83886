#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {
namespace detail {

template <class T>
struct InstanceSlot {
  Ref<T> instance;
};

}  // namespace detail

/// Where the T that now serves everybody is noted. It is empty until somebody fills it, and again once that T is gone.
template <class T>
Ref<T>& StoredInstance() {
  return Service<detail::InstanceSlot<T>>().instance;
}

}  // namespace driftshot
