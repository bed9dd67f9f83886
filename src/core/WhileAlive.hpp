#pragma once

#include "engine/base/Event.hpp"

namespace driftshot {

/// An action that calls the method, unless its object is gone by then.
template <class T>
Action WhileAlive(T* object, void (T::*method)()) {
  return [object = Ref<T>(object), method] {
    if (object) (object.Get()->*method)();
  };
}

}  // namespace driftshot
