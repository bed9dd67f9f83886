#pragma once

#include "engine/base/Math.hpp"

namespace driftshot {

/// One variant of the program that paints quads. Each does no more than it must, since with no graphics card the
/// processor pays for every instruction at every pixel.
class Shader {
 public:
  /// A recoloured surface takes its quads' flashes, and a picture its greying too.
  enum class Surface { Plain, RecolouredPlain, Picture, RecolouredPicture, Lettering };
  enum class Masking { None, Inside, Outside };

  static constexpr int kPictureUnit = 0;
  static constexpr int kMaskUnit = 1;
  /// In texels of a distance field, the widest that the edge of lettering is softened: tiny lettering would otherwise
  /// blur out to the edges of its quads.
  static constexpr float kSoftestLetterEdge = 6.f;

  /// Tells the bound vertex array how a `Vertex` is laid out, from `first` bytes into the bound vertex buffer.
  static void DescribeVertices(std::size_t first = 0);

  /// Throws `std::runtime_error` if the driver will not compile it. A picture whose texels hold colour `straight`,
  /// apart from alpha, has it multiplied by alpha once sampled. One that is `levelled`, kept with its smaller
  /// versions, is read leaning towards the larger of the two that its size falls between.
  Shader(Surface surface, Masking masking, bool straight = false, bool levelled = true);
  Shader(const Shader&) = delete;
  ~Shader();

  /// Paints with this from now on. `projection` scales and moves the world so that the view runs from -1 to 1.
  /// Lettering has its v coordinates multiplied by `stretch`, as `TextureCache::Bind` gives it.
  void Use(const Affine& projection, float stretch = 1.f) const;

 private:
  unsigned m_Program;
  int m_Projection;
  int m_Stretch;
};

}  // namespace driftshot
