#pragma once

#include <string>
#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

class Image;

/// How many colours a scroller that uses them must be given.
inline constexpr int kScrollerColorCount = 5;

struct MaterialOffsetMoveSettings {
  /// Which of the image's patterns moves. So far an image has only this one.
  std::string shaderVariable = "_BaseMap";
  /// Tiles a second.
  float scrollSpeed = 0.5f;
  float scrollSpeedY = 0.f;
  /// The image to work on, if not the one on its own object.
  Ref<Image> mat;
  /// Tints it with one of `ColorToUse`: the same pick for all that appear together.
  bool UseColor = false;
  std::vector<Color> ColorToUse;
};

/// Scrolls a tiled image by the game clock, so that all of them keep in step.
class MaterialOffsetMove : public Configured<MaterialOffsetMoveSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
};

struct RawImageOffsetMoveSettings {
  /// Tiles a second.
  float scrollSpeed = 0.5f;
  float scrollSpeedY = 0.f;
  /// Tints it with one of `ColorToUse`: the same pick for all that appear together.
  bool UseColor = false;
  std::vector<Color> ColorToUse;
};

/// Scrolls the tiled image on its object for as long as it is shown.
class RawImageOffsetMove : public Configured<RawImageOffsetMoveSettings> {
 public:
  using Configured::Configured;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  Ref<Image> rawImage;
  float offset = 0.f;
  float offsetY = 0.f;
};

}  // namespace driftshot
