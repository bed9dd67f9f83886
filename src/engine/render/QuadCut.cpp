#include "engine/render/QuadCut.hpp"

#include <algorithm>

namespace driftshot {
namespace {

bool IsEven(Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return a + c == b + d; }

bool IsEven(const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d) {
  const auto sum = [](const Pixel& one, const Pixel& other) {
    return glm::ivec4(one.r, one.g, one.b, one.a) + glm::ivec4(other.r, other.g, other.b, other.a);
  };
  return sum(a, c) == sum(b, d);
}

template <class Value>
bool IsEven(const Quad& quad, Value Vertex::*field) {
  return IsEven(quad[0].*field, quad[1].*field, quad[2].*field, quad[3].*field);
}

glm::vec4 Unit(const Pixel& pixel) { return glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a); }
Vec2 Unit(Vec2 value) { return value; }

Pixel Rounded(const glm::vec4& value, const Pixel&) {
  // Half up, as rounding does for what is not below zero, without a call for each channel.
  const glm::vec4 bytes = glm::clamp(value, 0.f, 255.f) + 0.5f;
  return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
          static_cast<std::uint8_t>(bytes.a)};
}
Vec2 Rounded(Vec2 value, Vec2) { return value; }

/// A vertex an even share of the way along each side of a quad from its first corner: `across` towards the second,
/// `up` towards the fourth. The caller places it.
Vertex Between(const Quad& quad, float across, float up) {
  Vertex vertex;
  const auto mix = [&](auto Vertex::*field) {
    // Most quads are coloured alike all over, and keep their colours exactly.
    if (quad[1].*field == quad[0].*field && quad[3].*field == quad[0].*field) return quad[0].*field;
    const auto first = Unit(quad[0].*field);
    const auto value = first + (Unit(quad[1].*field) - first) * across + (Unit(quad[3].*field) - first) * up;
    return Rounded(value, quad[0].*field);
  };
  vertex.uv = mix(&Vertex::uv);
  vertex.color = mix(&Vertex::color);
  vertex.flash = mix(&Vertex::flash);
  vertex.shading = mix(&Vertex::shading);
  return vertex;
}

}  // namespace

bool IsCuttable(const Quad& quad) {
  return IsUpright(quad) && quad[0].position.x != quad[1].position.x && quad[0].position.y != quad[3].position.y &&
         IsEven(quad, &Vertex::uv) && IsEven(quad, &Vertex::color) && IsEven(quad, &Vertex::flash) &&
         IsEven(quad, &Vertex::shading);
}

Quad CutOut(const Quad& quad, const Rect& part) {
  const Vec2 first = quad[0].position;
  const Vec2 span(quad[1].position.x - first.x, quad[3].position.y - first.y);
  Quad cut;
  for (int corner = 0; corner < 4; ++corner) {
    // Each corner keeps the side of the quad that it was on, so that a mirrored quad stays mirrored.
    const Vec2 at = quad[corner].position;
    const Vec2 target(
        at.x == first.x ? (span.x > 0.f ? part.min.x : part.max.x) : (span.x > 0.f ? part.max.x : part.min.x),
        at.y == first.y ? (span.y > 0.f ? part.min.y : part.max.y) : (span.y > 0.f ? part.max.y : part.min.y));
    cut[corner] = Between(quad, (target.x - first.x) / span.x, (target.y - first.y) / span.y);
    cut[corner].position = target;
  }
  return cut;
}

int Around(const Rect& whole, const Rect& hole, std::array<Rect, 4>& pieces) {
  const Rect cut = Intersection(whole, hole);
  if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) {
    pieces[0] = whole;
    return 1;
  }
  int count = 0;
  if (cut.min.y > whole.min.y) pieces[count++] = {whole.min, {whole.max.x, cut.min.y}};
  if (cut.max.y < whole.max.y) pieces[count++] = {{whole.min.x, cut.max.y}, whole.max};
  if (cut.min.x > whole.min.x) pieces[count++] = {{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}};
  if (cut.max.x < whole.max.x) pieces[count++] = {{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}};
  return count;
}

}  // namespace driftshot
