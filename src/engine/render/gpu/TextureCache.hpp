#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.hpp"

namespace driftshot {

class DrawList;

/// The graphics card's copies of textures. Each is made when it is first needed.
class TextureCache {
 public:
  /// Binds a texture to the active unit, to be sampled.
  void Bind(const Texture& texture);

  /// Makes a render target the one that is drawn to and read from.
  void BindTarget(const Texture& texture);

  void Release(const Texture& texture) { m_Copies.erase(&texture); }

  /// Frees the copies of textures that no longer exist, the atlas pages of an earlier scene that this list has no use
  /// for and, while over budget, the page that has gone unused the longest.
  void MakeRoomFor(const DrawList& list);

  /// The pages that the next scene draws at once are kept for it, and the rest go.
  void EndScene();

  /// How much memory the copies take, not counting their smaller versions.
  std::size_t Bytes() const;

 private:
  struct Copy {
    explicit Copy(const Texture& texture);
    Copy(const Copy&) = delete;
    ~Copy();

    std::weak_ptr<const Texture> original;
    unsigned name = 0;
    unsigned framebuffer = 0;
    int revision = -1;
    float lastUsed = 0.f;
    bool leftOver = false;
  };

  Copy& CopyOf(const Texture& texture);
  void ReleaseStalestAtlas();

  std::unordered_map<const Texture*, Copy> m_Copies;
};

}  // namespace driftshot
