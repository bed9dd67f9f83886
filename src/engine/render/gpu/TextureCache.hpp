#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.hpp"

namespace driftshot {

class DrawList;

/// The graphics card's copies of textures. Each is made when it is first needed.
class TextureCache {
 public:
  TextureCache();

  /// How the card's copy of a texture is to be sampled.
  struct Binding {
    float stretch = 1.f;    ///< Of its v coordinates: the copy keeps only the rows of a distance field that are in use.
    bool straight = false;  ///< Its colour is apart from its alpha, to be multiplied by it after sampling.
    bool levelled = false;  ///< It is kept with its smaller versions.
  };

  /// Binds a texture to the active unit, to be sampled.
  Binding Bind(const Texture& texture);

  /// Makes a render target the one that is drawn to and read from.
  void BindTarget(const Texture& texture);

  void Release(const Texture& texture) { m_Copies.erase(&texture); }

  /// Frees the copies of textures that no longer exist, the atlas pages of an earlier scene that this list has no use
  /// for and, while over budget, the page that has gone unused the longest. Works out how finely the list, painted at
  /// that size, shows each page: a page seen only shrunk is kept at a half or a quarter of its size, and is read again
  /// in full once something shows it larger.
  void MakeRoomFor(const DrawList& list, glm::ivec2 targetSize);

  /// Reads at once, side by side, the atlas pages among these that are yet to be read.
  void Prepare(std::span<const Texture* const> textures);

  /// The pages that the scene showed are kept for the next two. Of the others, those that the next scene draws at once
  /// are kept for it, and the rest go.
  void EndScene();

  /// How much memory the copies take at the size they are kept, not counting their smaller versions.
  std::size_t Bytes() const;

  /// How many times a page is halved on its way to the graphics card, drawn at these texels to a pixel at the least.
  static int LevelFor(float texelsPerPixel);

 private:
  struct Copy {
    explicit Copy(const Texture& texture);
    Copy(const Copy&) = delete;
    ~Copy();

    std::weak_ptr<const Texture> original;
    unsigned name = 0;
    unsigned framebuffer = 0;
    int revision = -1;
    int level = 0;                  ///< The number of times that an atlas page was halved.
    int rows = 0;                   ///< The rows of a distance field that the card keeps.
    bool straight = false;          ///< The atlas page's colour is apart from its alpha.
    bool levelled = false;          ///< It is kept with its smaller versions.
    std::size_t bytesPerTexel = 0;  ///< Of an atlas page as the card keeps it: none for blocks.
    float lastUsed = 0.f;
    int scenesUnseen = 0;  ///< The scenes that have ended since an atlas page was last drawn.
    bool leftOver = false;
  };

  Copy& CopyOf(const Texture& texture);
  /// Gives a render target its framebuffer, if it has none, and clears it, leaving the one drawn to as it was.
  static void ClearTarget(Copy& copy);
  void ReadPages(std::span<const std::pair<const Texture*, Copy*>> copies);
  void ReleaseStalestAtlas();
  std::size_t PageTexels() const;

  const bool m_TakesBlocks;             ///< Whether the graphics card samples atlas pages as they are baked.
  const bool m_PaintsWithTheProcessor;  ///< Whether there is no graphics card, and every texel read counts.
  const bool m_TakesBlueFirst;          ///< Whether the card takes pixels with blue first.
  std::unordered_map<const Texture*, Copy> m_Copies;
  std::unordered_map<const Texture*, int> m_LevelsWanted;  ///< Of the pages in the list being painted.
};

}  // namespace driftshot
