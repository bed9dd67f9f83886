#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

/// What one tap brings.
struct Page {
  /// The sheet. Without one, the panels are added to the sheet that is there.
  Sprite page;
  /// Staged on top of it.
  Template panels;
  /// The bubble has a tail.
  bool Dot = true;
  bool Speech = false;
  std::string locaID;
  /// The tail is on the right.
  bool isFliped = false;
  /// Otherwise the bubble stays until the comic ends.
  bool HideOnPageChange = false;
  Vec2 bubbleRectPosition{0.f};
  int preferedWidth = 600;
};

struct Comic {
  bool ShowTitle = false;
  std::string Titleloca;
  std::vector<Page> pages;
};

}  // namespace driftshot
