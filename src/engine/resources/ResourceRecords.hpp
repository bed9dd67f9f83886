#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

/// One baked picture that holds many sprites: an RGBA PNG whose colours are already multiplied by their alpha.
struct AtlasPage {
  std::string atlas;  ///< The atlas that the page belongs to. A large atlas has several.
  std::string file;
  glm::ivec2 size{0};
  /// Parts that let nothing show through at whichever of its levels is read, in pixels from the top left.
  std::vector<Rect> opaqueAreas;
};

/// The borders of a nine-slice sprite, which keep their size when it is stretched.
struct SliceBorders {
  float left = 0.f;
  float top = 0.f;
  float right = 0.f;
  float bottom = 0.f;

  bool Any() const { return left > 0.f || top > 0.f || right > 0.f || bottom > 0.f; }
};

/// Where a sprite is in its atlas, and how large it is drawn.
/// Lengths are in drawing units with y up, from the bottom left of the untrimmed picture, unless they say pixels.
struct SpriteRecord {
  std::string path;
  int page = 0;               ///< An index into `Resources::Pages`.
  glm::ivec2 pixelOrigin{0};  ///< The top left of its pixels, from the top left of the page.
  glm::ivec2 pixelSize{0};
  Vec2 size{0.f};  ///< The whole picture, clear margins included.
  Rect trimmed;    ///< The part of the picture that the pixels cover. All of it, for a sliced or tiled sprite.
  Vec2 pivot{0.f};
  SliceBorders borders;
  float units = 100.f;  ///< Drawing units to a world unit.
  /// Parts of `trimmed` that hold all that can be seen of a picture that is mostly clear, and are drawn instead of it.
  /// None for most sprites.
  std::vector<Rect> pieces;
  /// The corners of a polygon round all that can be seen of a picture that leaves its corners clear, like a round or
  /// starry one, as shares of `trimmed` up and right from its bottom left, and the share of it that the polygon
  /// covers. A large picture drawn turned and simply stretched is drawn as the fan of triangles from the first corner
  /// to each two that follow it, which shows what its square did. None for a picture that is sliced or tiled, or that
  /// fills most of its square.
  std::vector<Vec2> outline;
  float outlineShare = 1.f;
  /// Stretches of `trimmed`, from the bottom up, whose every row is one colour from side to side wherever filtering
  /// reads, changing evenly from the bottom to the top, like the deep part of a band of the sea. Drawn upright, each is
  /// one quad across the whole width with a copy in these colours, which a plan of painting may mix into what is below
  /// it, or nothing at all if it is clear. None for most sprites.
  struct LevelBand {
    float bottom = 0.f;
    float top = 0.f;
    glm::vec4 low{0.f};  ///< Premultiplied, from 0 to 1, at the bottom.
    glm::vec4 high{0.f};

    bool Clear() const { return low == glm::vec4(0.f) && high == glm::vec4(0.f); }
  };
  std::vector<LevelBand> levels;
  /// The colour of the horizon that the bake laid over far scenery, and in its alpha how much: clear for most sprites.
  Color haze = kClear;

  /// The last element of the path.
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
};

/// A baked Ogg Vorbis file.
struct SoundRecord {
  std::string path;
  std::string file;
  float seconds = 0.f;
  bool streamed = false;  ///< Music is decoded as it plays; anything else is decoded whole, once.
};

/// A text asset or a font.
struct FileRecord {
  std::string path;
  std::string file;
};

}  // namespace driftshot
