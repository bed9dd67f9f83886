/*
 * Sets the layout from the current settings at each use, so changed text or style shows at the
 * next draw.
 */
#include "engine/text/WorldText.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

TextLayout& WorldText::Layout() {
  m_Layout.Set(m_Settings.text, m_Settings.style, Rect::Around(Vec2(0.f), m_Settings.box));
  return m_Layout;
}

void WorldText::Render(DrawList& list) { Layout().Draw(list, Object().DrawMatrix(), kWhite, m_VisibleCharacters); }

}  // namespace driftshot
