#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 throughout; these count and cut them by characters (code points), never by bytes.
namespace driftshot {

/// Takes one character off the front of a text that is not empty; a damaged sequence gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);

int CountCharacters(std::string_view text);

/// The byte at which a character starts; past the last one, the text's length.
std::size_t ByteOfCharacter(std::string_view text, int character);

/// The first `limit` characters of a text, less the control characters that no one can type.
std::string TypeableText(std::string_view text, int limit);

}  // namespace driftshot
