#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace driftshot {

/// The names that premade opponents go by.
class RandomNamesAI : public Component {
 public:
  /// The names that the game ships with.
  static std::vector<std::string> LoadNames();

  /// Any but the last.
  const std::string& GetRandomName() const;

  std::vector<std::string> Names = LoadNames();
};

}  // namespace driftshot
