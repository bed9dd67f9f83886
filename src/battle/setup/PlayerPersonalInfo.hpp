#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;

/// The parts of a captain's card, for whichever screen shows it to fill in.
class PlayerPersonalInfo : public Component {
 public:
  Ref<Label> Username;
  Ref<Image> Flag;
  Ref<Image> LevelIcon;
  /// The portrait.
  Ref<Image> UserIcon;
  Ref<driftshot::CanvasGroup> CanvasGroup;
};

}  // namespace driftshot
