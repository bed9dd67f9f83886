/*
 * Draws the stored points as a ribbon that ignores the object's matrix in world space.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void LineRenderer::Render(DrawList& list) {
  DrawRibbon(list, m_Settings.worldSpace ? Affine{} : Object().DrawMatrix(), m_Settings.points, m_Settings.style);
}

}  // namespace driftshot
