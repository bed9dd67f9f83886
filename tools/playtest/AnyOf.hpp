#pragma once

#include "engine/base/Random.hpp"

namespace driftshot {

/// One element of a list that is not empty.
template <class List>
const auto& AnyOf(const List& list, RandomGenerator& random) {
  return list[random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace driftshot
