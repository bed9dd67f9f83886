#pragma once

#include <string>

#include "data/player/BadgeTag.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

/// Shows or hides one badge, and keeps it true to the badge table while it is enabled.
class Highlight : public Component {
 public:
  void CheckStaus();

  /// The badge's picture.
  Ref<SceneObject> Container;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual bool IsMarked() const = 0;
};

/// The badge on an item's cell.
class HighlightItem : public Highlight {
 public:
  void SetData(std::string id);

  /// The player has seen the item, so its badge goes.
  void OnClicked(bool removeForever);

  std::string ID;

 private:
  bool IsMarked() const override;
};

/// The badge on a menu button, tab or panel, which shows while the way to any marked item leads through it.
class HighlightParent : public Highlight {
 public:
  BadgeTag Tag = BadgeTag::None;

 private:
  void OnStart() override { CheckStaus(); }
  bool IsMarked() const override;
};

}  // namespace driftshot
