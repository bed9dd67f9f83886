/*
 * Turns marked-up UTF-8 text into a flat list of characters, each carrying the size, weight and
 * colour in force where it stands. ParseText goes through the text once, offers what stands
 * between angle brackets to OpenTags, and styles each code point by the tags open at that moment.
 * Colours and sizes are stacks, so closing one brings back the one around it, while bold is only a
 * depth.
 */
#include "engine/text/RichText.hpp"

#include <charconv>
#include <cstdint>

#include "engine/text/Utf8.hpp"

namespace driftshot {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00}, {"blue", 0x0000ff},
    {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0}, {"grey", 0x808080}};

template <class Number, class... Format>
std::optional<Number> ParseNumber(std::string_view text, Format... format) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
  // The number must fill the whole text: from_chars alone would accept the 12 of `12px`.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color::Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  value.remove_prefix(1);
  const auto hex = ParseNumber<std::uint32_t>(value, 16);
  if (!hex) return std::nullopt;
  // The count of digits tells the forms apart, as the number alone has lost its leading zeros.
  // `#f80` gives 15/15, 8/15 and 0.
  switch (value.size()) {
    case 3: return Color{(*hex >> 8) / 15.f, (*hex >> 4 & 0xf) / 15.f, (*hex & 0xf) / 15.f};
    case 6: return Color::Hex(*hex);
    case 8: return Color::Hex(*hex >> 8, (*hex & 0xff) / 255.f);
    default: return std::nullopt;
  }
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
  const bool percent = value.ends_with('%');
  const bool relative = value.starts_with('+') || value.starts_with('-');
  if (percent) value.remove_suffix(1);
  // from_chars reads a minus sign but no plus, so only the plus is taken off.
  if (value.starts_with('+')) value.remove_prefix(1);
  const auto number = ParseNumber<float>(value);
  if (!number) return std::nullopt;
  // With a base of 40, `120%` gives 48, `+4` gives 44 and `-25%` gives -10 + 40 = 30.
  const float size = (percent ? baseSize * *number / 100.f : *number) + (relative ? baseSize : 0.f);
  return std::isfinite(size) && size > 0.f ? std::optional(size) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : m_Style(style) {}

  /// Takes in what stood between angle brackets, and says whether it was a tag.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // A stray `</b>` stops at 0, or it would cancel the next `<b>`.
      m_BoldDepth = std::max(0, m_BoldDepth + (tag == "b" ? 1 : -1));
      return true;
    }
    if (tag == "/color") return Close(m_Colors);
    if (tag == "/size") return Close(m_Sizes);
    if (tag.starts_with("color=")) return Open(m_Colors, ParseColor(ValueOf(tag)));
    // Measured against the style's size, not the enclosing tag's, so nested relative sizes do not
    // add up.
    if (tag.starts_with("size=")) return Open(m_Sizes, ParseSize(ValueOf(tag), m_Style.size));
    return false;
  }

  StyledCharacter Styled(char32_t code) const {
    return {.code = code,
            .size = m_Sizes.empty() ? m_Style.size : m_Sizes.back(),
            .weight = m_BoldDepth > 0 ? FontWeight::Black : m_Style.weight,
            .color = m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back())};
  }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  // Held by reference, so the style must outlive this object.
  const TextStyle& m_Style;
  std::vector<Color> m_Colors;
  std::vector<float> m_Sizes;
  int m_BoldDepth = 0;
};

}  // namespace

void ParseText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters) {
  characters.clear();
  OpenTags tags(style);
  while (!text.empty()) {
    const size_t end = style.richText && text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end != std::string_view::npos) {
      const std::string_view tag = text.substr(1, end - 1);
      if (tag == "br") characters.push_back(tags.Styled('\n'));
      // When this fails, only the `<` is taken below, so a tag further on is still found: in `<3
      // <b>` the first try is `3 <b`, and `<b>` gets its own turn later.
      if (tag == "br" || tags.Apply(tag)) {
        text.remove_prefix(end + 1);
        continue;
      }
    }
    const char32_t code = TakeCodePoint(text);
    if (code != '\r') characters.push_back(tags.Styled(code == '\t' ? ' ' : code));
  }
}

}  // namespace driftshot
