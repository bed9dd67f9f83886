#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/render/Pixels.hpp"

namespace driftshot {

/// Says what a picture on the graphics card should hold. The card's own copy is made when it is first drawn and goes
/// when this does, so textures can be made and passed about without any graphics. Always in a `shared_ptr`.
struct Texture : std::enable_shared_from_this<Texture> {
  enum class Kind {
    White,          ///< Plain, so that it need not be sampled.
    AtlasPage,      ///< Read from `file`.
    Picture,        ///< Copied from `pixels`.
    RenderTarget,   ///< Drawn by a camera.
    DistanceField,  ///< Written from `pieces`, a half float to a texel, and drawn as lettering.
  };

  Texture(Kind kind, glm::ivec2 size) : kind(kind), size(size), opaque(kind == Kind::White) {}

  static std::shared_ptr<Texture> FromPixels(Pixels pixels) {
    auto texture = std::make_shared<Texture>(Kind::Picture, pixels.size);
    texture->opaque = std::ranges::all_of(pixels.data, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    texture->pixels = std::move(pixels);
    return texture;
  }

  /// A transparent texture for a camera to draw to.
  static std::shared_ptr<Texture> RenderTarget(glm::ivec2 size) {
    return std::make_shared<Texture>(Kind::RenderTarget, size);
  }

  const Kind kind;
  const glm::ivec2 size;
  bool opaque;  ///< Known to let nothing show through.
  /// Of an atlas page, upright parts that let nothing show through at whichever of its levels is read, in texture
  /// coordinates from the page's top left. What is drawn over one of them hides all that lies behind.
  std::vector<Rect> opaqueAreas;
  std::string file;
  Pixels pixels;
  /// A part of a distance field, in texels and above 0 inside a shape.
  struct FieldPiece {
    glm::ivec2 corner;  ///< Its top left texel.
    glm::ivec2 size;
    std::vector<std::uint16_t> distances;
  };
  /// Of a distance field, the parts not yet written to the graphics card's copy, which keeps the whole field. They go
  /// once written. Where none has been written, the field holds `blankDistance`.
  mutable std::vector<FieldPiece> pieces;
  std::uint16_t blankDistance = 0;
  /// Of a distance field, how many rows from the top hold anything. The card keeps no more of it than those need.
  int rowsInUse = 0;
  int revision = 0;  ///< Raise this after changing the contents.
  /// If set, finishes the contents just before they are copied to the graphics card: all of them if `whole`, or else
  /// what has changed since the last time. Any change that it has left to make counts as a new revision.
  std::function<void(bool whole)> complete;
};

}  // namespace driftshot
