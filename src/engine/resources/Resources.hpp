#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceRecords.hpp"
#include "engine/resources/ResourceTable.hpp"

namespace driftshot {

/// The two weights of the game's typeface, as `Resources::FindFont` knows them.
inline constexpr std::string_view kBlackFont = "Fonts/Black";
inline constexpr std::string_view kExtraBoldFont = "Fonts/ExtraBold";

/// Everything that the bake made, reached as `Service<Resources>()`.
///
/// A resource is found by its path in the baked index, ignoring case. A path never becomes part of a file name, so it
/// may safely come from a save. `Find...` gives null for an unknown path, and records last as long as this object.
/// A listing takes in subfolders, and keeps one order: by file name, and within a sheet as drawn.
class Resources {
 public:
  /// Opens the baked folder that came with the program.
  Resources();

  /// Opens any baked folder. Throws `std::runtime_error`, with a sentence for the player, if it is missing or damaged.
  explicit Resources(const std::string& folder);

  const std::string& Folder() const { return m_Folder; }

  const SpriteRecord* FindSprite(std::string_view path) const { return m_Sprites.Find(path); }
  std::vector<const SpriteRecord*> SpritesIn(std::string_view folder) const { return m_Sprites.Within(folder); }
  std::span<const AtlasPage> Pages() const { return m_Pages; }

  const SoundRecord* FindSound(std::string_view path) const { return m_Sounds.Find(path); }
  std::vector<const SoundRecord*> SoundsIn(std::string_view folder) const { return m_Sounds.Within(folder); }

  const FileRecord* FindFont(std::string_view path) const { return m_Fonts.Find(path); }

  /// The contents of a text asset: "X" for assets/data/X.json, and "Text/X" for assets/text/X.json.
  std::optional<std::string> ReadText(std::string_view path) const;
  std::vector<const FileRecord*> TextsIn(std::string_view folder) const { return m_Texts.Within(folder); }

 private:
  /// Takes in one line of the index. Throws `std::invalid_argument` if it is damaged.
  void AddRecord(std::string_view line, const std::string& folder);

  std::string m_Folder;
  std::vector<AtlasPage> m_Pages;
  ResourceTable<SpriteRecord> m_Sprites;
  ResourceTable<SoundRecord> m_Sounds;
  ResourceTable<FileRecord> m_Fonts;
  ResourceTable<FileRecord> m_Texts;
};

}  // namespace driftshot
