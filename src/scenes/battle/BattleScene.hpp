/*
 * Declares the builder that fills a scene with a battle.
 */
#pragma once

namespace driftshot {

class Scene;

void BuildBattleScene(Scene& scene);

}  // namespace driftshot
