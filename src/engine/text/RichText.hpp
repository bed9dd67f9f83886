#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.hpp"

namespace driftshot {

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0.f;
  FontWeight weight = FontWeight::Black;
  std::optional<Color> color;
};

/// Replaces `characters` with those of a UTF-8 text; a damaged sequence becomes U+FFFD.
///
/// Rich text may nest `<b>`, `<color=#rrggbb>` (also `#rgb`, `#rrggbbaa` or a plain name such as `red`) and `<size=40>`
/// (also `120%`, `+4` or `-4`), and break a line with `<br>`. Anything else in angle brackets is shown as written.
void ParseText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters);

}  // namespace driftshot
