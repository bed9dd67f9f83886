#pragma once

#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

/// Leads a new player through the first battle.
class MainTutorialManager : public SingletonObj<MainTutorialManager> {
 public:
  void BeginTutorialSequence() {}
};

}  // namespace driftshot
