#pragma once

#include "engine/scene/Component.hpp"

namespace driftshot {

class Label;

/// The banner that praises a win by how much of the crew is still standing.
class EpicWin : public Component {
 public:
  /// By the survivors, from 1 to 3. Any other count changes nothing.
  void SetWin(int count);
  /// By the crew's health, in percent.
  void SetWin(float hp);

  Ref<Label> TextTitle;

 private:
  void OnStart() override;
};

}  // namespace driftshot
