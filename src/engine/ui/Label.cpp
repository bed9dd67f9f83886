#include "engine/ui/Label.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {
namespace {

/// Keeps rounding from wrapping or shrinking a text in a rectangle that was fitted to it.
constexpr float kFitSlack = 0.5f;

}  // namespace

Label::Label(const Settings& settings)
    : Graphic(settings.style.color, settings.stopsPointer), m_Text(settings.text), m_Style(settings.style) {}

void Label::SetText(std::string_view text) {
  m_VisibleCharacters = kAllCharacters;
  if (text == m_Text) return;
  m_Text = text;
  MarkLayoutDirty(Rectangle());
}

TextStyle Label::Style() const {
  TextStyle style = m_Style;
  style.color = GetColor();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  m_Style = style;
  SetColor(style.color);
  MarkLayoutDirty(Rectangle());
}

TextLayout& Label::Layout() const {
  // Alpha is left to the drawing, so that a fade neither redoes the glyphs nor undoes what was done to them.
  TextStyle style = m_Style;
  style.color = GetColor().WithAlpha(1.f);
  m_Layout.Set(m_Text, style, Rectangle().LocalRect());
  return m_Layout;
}

float Label::ContentLength(Axis axis) const {
  const float wrapWidth = axis == kHorizontal ? 0.f : Rectangle().Size().x;
  return Layout().PreferredSize(wrapWidth)[axis] + kFitSlack;
}

void Label::Draw(DrawList& list) {
  if (list.Hidden() || m_Text.empty() || Alpha() <= 0.f) return;
  Layout().Draw(list, Object().DrawMatrix(), kWhite.WithAlpha(Alpha()), m_VisibleCharacters);
}

void Label::OnCloned(const Component& original) {
  const auto& source = static_cast<const Label&>(original);
  SetText(source.Text());
  SetStyle(source.Style());
}

}  // namespace driftshot
