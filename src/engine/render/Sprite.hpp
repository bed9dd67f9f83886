#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/resources/ResourceRecords.hpp"

namespace driftshot {

struct Pixels;
struct Texture;

/// A picture that can be shown, or none. It is cheap to copy and needs no graphics until it is drawn.
/// Lengths are in drawing units (canvas units at native size) unless they say otherwise.
class Sprite {
 public:
  /// What drawing a sprite needs.
  struct Data {
    SpriteRecord record;
    std::shared_ptr<Texture> texture;
    Rect uv;  ///< The texture coordinates at the two corners of `record.trimmed`.
  };

  Sprite() = default;

  /// The baked picture at a resource path. Naming a missing one is an error; the empty path is no sprite.
  Sprite(std::string_view path);
  Sprite(const char* path) : Sprite(std::string_view(path)) {}
  Sprite(const std::string& path) : Sprite(std::string_view(path)) {}

  /// The baked picture at a path that may well name nothing.
  static Sprite Find(std::string_view path);

  /// Every picture of a folder or sheet, in a stable order.
  static std::vector<Sprite> AllIn(std::string_view folder);

  /// A whole picture or texture, at one drawing unit to a pixel. The pivot is a share of the size.
  static Sprite FromPixels(Pixels pixels, Vec2 pivot = Vec2(0.5f));
  static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));

  /// Plain white shapes, one world unit across: a square, a disc, and a spot that fades towards its rim.
  static Sprite Square();
  static Sprite Disc();
  static Sprite Glow();

  explicit operator bool() const { return m_Data != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Both are empty for a sprite that was not baked.
  std::string_view Path() const { return m_Data ? std::string_view(m_Data->record.path) : std::string_view(); }
  std::string_view Name() const { return m_Data ? m_Data->record.Name() : std::string_view(); }

  Vec2 Size() const { return m_Data ? m_Data->record.size : Vec2(0.f); }
  Vec2 WorldSize() const { return m_Data ? m_Data->record.size / m_Data->record.units : Vec2(0.f); }

  /// The pivot as a share of the size, from the bottom left.
  Vec2 Pivot() const { return m_Data ? m_Data->record.pivot / m_Data->record.size : Vec2(0.5f); }

  /// The whole picture around its pivot, in world units.
  Rect Bounds() const { return {-Pivot() * WorldSize(), (1.f - Pivot()) * WorldSize()}; }

  /// The colour of the horizon that the picture was baked seen through, and in its alpha how much: clear for most.
  Color Haze() const { return m_Data ? m_Data->record.haze : kClear; }

  bool HasBorders() const { return m_Data && m_Data->record.borders.Any(); }

  /// Only for a sprite that is not empty.
  const Data& GetData() const { return *m_Data; }

 private:
  explicit Sprite(std::shared_ptr<const Data> data) : m_Data(std::move(data)) {}

  std::shared_ptr<const Data> m_Data;
};

}  // namespace driftshot
