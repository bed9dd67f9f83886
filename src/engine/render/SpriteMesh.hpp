#pragma once

#include <optional>

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

class DrawList;
class Sprite;
struct Vertex;

/// Two colours that a picture is multiplied by, blending from its top edge to its bottom edge.
struct VerticalGradient {
  Color top;
  Color bottom;
};

/// How a picture is coloured.
struct Paint {
  Color color;  ///< Multiplies the picture.
  std::optional<VerticalGradient> gradient;
  Color flash = kClear;   ///< Covers the picture's own colours, as far as its alpha says, and keeps its shape.
  float greyscale = 0.f;  ///< 1 drains all of the picture's own colour.
  bool additive = false;  ///< Adds light instead of covering what is behind.

  /// A vertex in this paint, a share `height` of the way up the picture. It still needs a place and a texel.
  Vertex VertexAt(float height) const;
};

/// How a picture fills an area that is not its own size.
enum class DrawMode {
  Simple,  ///< Stretched.
  Sliced,  ///< Its borders keep their size, and its middle is stretched.
  Tiled,   ///< Its borders keep their size, and its middle repeats.
};

/// Where a picture goes, in the space of the matrix that it is drawn with.
struct SpriteLayout {
  Rect area;
  DrawMode mode = DrawMode::Simple;
  Vec2 unitSize{1.f};        ///< The length of one drawing unit, for borders and tiles.
  Vec2 scroll{0.f};          ///< How many tiles the pattern has moved left and down.
  std::optional<Rect> crop;  ///< Only this much is shown, as in a bar that is partly full.
  bool hollow = false;       ///< Leaves out the middle of a sliced picture, for a frame that is clear inside.
};

/// Adds a sprite to the list. An empty sprite adds nothing; `Sprite::Square()` gives a plain rectangle.
void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& matrix, const SpriteLayout& layout,
                const Paint& paint);

/// Adds a slice of a stretched sprite, as of a pie: from an angle, anticlockwise from the x axis, through
/// `sweepDegrees`, which is negative for clockwise.
void DrawSpriteSector(DrawList& list, const Sprite& sprite, const Affine& matrix, const Rect& area, float fromDegrees,
                      float sweepDegrees, const Paint& paint);

}  // namespace driftshot
