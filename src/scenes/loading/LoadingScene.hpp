/*
 * Declares the function that fills a scene with the loading screen and managers.
 */
#pragma once

namespace driftshot {

class Scene;

void BuildLoadingScene(Scene& scene);

}  // namespace driftshot
