/*
 * Decodes, counts and finds characters in UTF-8. Counting and finding look only for bytes that are
 * not of the continuation form 10xxxxxx.
 */
#include "engine/text/Utf8.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace driftshot {
namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length; a single one marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, since it may start the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

int CountCharacters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }

std::size_t ByteOfCharacter(std::string_view text, int character) {
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (StartsCharacter(text[byte]) && character-- <= 0) return byte;
  }
  return text.size();
}

}  // namespace driftshot
