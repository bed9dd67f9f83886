/*
 * Spawns a new splash at each call and plays a random splat sound; the falling object is left to
 * the caller.
 */
#include "effects/Plunge.hpp"

#include "core/GameManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/design/TemplateList.hpp"

namespace driftshot {

void Plunge(Vec2 position) {
  GameManager::Instance().Templates->WaterSpashBig.Instantiate({.position = position});
  SoundManager& sounds = SoundManager::Instance();
  sounds.PlayRandomSound(sounds._Sfx.WaterCrewSplat);
}

}  // namespace driftshot
