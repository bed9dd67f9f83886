/*
 * Finds skins by the folders their sprites lie in, so a skin exists as soon as it has a sprite in
 * a folder of its own.
 */
#include "crew/CrewSkins.hpp"

#include <fmt/core.h>

#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kSkinFolder = "CrewSkins";

}  // namespace

std::vector<std::string> CrewSkinIds() {
  std::vector<std::string> ids;
  for (const SpriteRecord* sprite : Service<Resources>().SpritesIn(kSkinFolder)) {
    // Skips the folder and its slash: "CrewSkins/Pirate/03" leaves "Pirate/03", and the id is
    // "Pirate".
    const std::string_view inFolder = std::string_view(sprite->path).substr(kSkinFolder.size() + 1);
    const std::string_view id = inFolder.substr(0, inFolder.find('/'));
    // Comparing with the last id alone is enough only while the sprites of one skin come one after
    // another.
    if (ids.empty() || ids.back() != id) ids.emplace_back(id);
  }
  return ids;
}

std::vector<Sprite> CrewSkinSprites(std::string_view skinId) {
  // An empty id would otherwise name the parent folder instead of a skin.
  if (skinId.empty()) return {};
  return Sprite::AllIn(fmt::format("{}/{}", kSkinFolder, skinId));
}

}  // namespace driftshot
