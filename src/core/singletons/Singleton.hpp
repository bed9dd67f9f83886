#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {

/// The base of a plain class of which there is one, made on first use and kept for the whole run.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() { return Service<T>(); }
};

}  // namespace driftshot
