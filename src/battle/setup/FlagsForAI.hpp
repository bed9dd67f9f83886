#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace driftshot {

/// The countries that a premade opponent may come from.
class FlagsForAI : public Component {
 public:
  struct FlagAI {
    /// A country code.
    std::string FlagABB;
    /// In percent.
    float ChanceValue = 0.f;
  };

  std::vector<FlagAI> _FlagsForAI;
};

}  // namespace driftshot
