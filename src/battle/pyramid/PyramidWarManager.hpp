#pragma once

#include <memory>

#include "engine/scene/Component.hpp"

namespace driftshot {

struct TemplateList;

/// Runs the pyramid mode.
class PyramidWarManager : public Component {
 public:
  /// Its crew weapons are the ones that the mode's crews draw.
  std::shared_ptr<const TemplateList> Templates;
};

}  // namespace driftshot
