#pragma once

#include <string>

#include "engine/render/Renderer.hpp"
#include "engine/text/TextLayout.hpp"

namespace driftshot {

/// Shows a text in the world, such as a damage figure. Its sizes are in the object's units.
class WorldText : public Renderer {
 public:
  struct Settings {
    std::string text;
    TextStyle style{.size = 0.5f};
    SortingLayer sortingLayer;
    int order = 0;
    Vec2 box{0.f};  ///< Centred on the object. With none, the text is aligned on the object's origin.
  };

  WorldText() : WorldText(Settings{}) {}
  explicit WorldText(const Settings& settings)
      : Renderer(settings.sortingLayer, settings.order), m_Settings(settings) {}

  const std::string& Text() const { return m_Settings.text; }
  void SetText(std::string_view text) { m_Settings.text = text; }

  TextStyle& Style() { return m_Settings.style; }
  Color GetColor() const { return m_Settings.style.color; }
  void SetColor(const Color& color) { m_Settings.style.color = color; }
  float Alpha() const { return m_Settings.style.color.a; }
  void SetAlpha(float alpha) { m_Settings.style.color.a = alpha; }

  int VisibleCharacters() const { return m_VisibleCharacters; }
  void SetVisibleCharacters(int count) { m_VisibleCharacters = count; }

  /// The text as it is now set, for measuring it or moving its glyphs.
  TextLayout& Layout();

 private:
  void Render(DrawList& list) override;

  Settings m_Settings;
  TextLayout m_Layout;
  int m_VisibleCharacters = kAllCharacters;
};

}  // namespace driftshot
