#pragma once

namespace driftshot {

class Scene;

void BuildHomeScene(Scene& scene);

}  // namespace driftshot
