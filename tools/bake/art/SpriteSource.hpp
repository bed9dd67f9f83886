#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "bake/Files.hpp"

namespace driftshot::bake {

/// The markup that all the sprites of one file have in common.
struct SharedMarkup {
  SharedMarkup(std::string attributes, std::string contents);

  std::string rootAttributes;
  std::string definitions;
  std::string digest;
};

/// One sprite as its artist described it. Lengths are in drawing units, with y down as in SVG.
struct SpriteSource {
  Path file;
  std::string path;
  std::string atlas;
  glm::vec2 origin{0.f};
  glm::vec2 size{0.f};
  glm::vec2 pivot{0.f};
  std::array<float, 4> slice{};  ///< Left, top, right and bottom.
  glm::bvec2 tiled{false};
  /// Large soft translucent art, such as a beam of light, whose page may keep colour apart from alpha.
  bool soft = false;
  /// Scenery that a match paints all over every frame, whose page a driver without a graphics card is given as pixels.
  bool backdrop = false;
  /// How much of the colour of the horizon lies over far scenery, seen through the air, and that colour, straight and
  /// from 0 to 1. The bake lays it over the picture, so that nothing need be laid over it as it is drawn.
  float haze = 0.f;
  glm::vec3 horizon{0.f};
  float units = 100.f;
  float density = 2.f;
  std::shared_ptr<const SharedMarkup> shared;
  std::string body;

  glm::ivec2 PixelSize() const;
  bool IsTrimmed() const { return !tiled.x && !tiled.y && slice == std::array<float, 4>{}; }

  /// A whole SVG document that draws this sprite alone.
  std::string Document() const;

  /// Changes whenever the sprite's pixels would.
  std::string Fingerprint() const;
};

/// The sprites of a file or folder that lies in the art folder, by file name and then in document order.
std::vector<SpriteSource> ReadSprites(const Path& artFolder, const Path& fileOrFolder);

}  // namespace driftshot::bake
