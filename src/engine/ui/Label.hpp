#pragma once

#include <string>

#include "engine/text/TextLayout.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"

namespace driftshot {

/// A text set in its rectangle. The style's colour becomes the label's own; its alpha fades the outline too.
class Label final : public Graphic, public Measurable {
 public:
  struct Settings {
    std::string text;
    TextStyle style;
    bool stopsPointer = false;
  };

  Label() : Label(Settings{}) {}
  explicit Label(const Settings& settings);

  const std::string& Text() const { return m_Text; }
  /// Also ends any partial reveal.
  void SetText(std::string_view text);
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  /// How many characters are shown, not counting tags.
  int VisibleCharacters() const { return m_VisibleCharacters; }
  void SetVisibleCharacters(int count) { m_VisibleCharacters = count; }
  int CharacterCount() const { return Layout().CharacterCount(); }

  /// The text as it is set right now, in the object's own space. Its glyphs may be moved and recoloured.
  TextLayout& Layout() const;

  float ContentLength(Axis axis) const override;

 private:
  void Draw(DrawList& list) override;
  void OnCloned(const Component& original) override;

  std::string m_Text;
  TextStyle m_Style;
  int m_VisibleCharacters = kAllCharacters;
  mutable TextLayout m_Layout;
};

}  // namespace driftshot
