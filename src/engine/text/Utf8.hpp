#pragma once

#include <cstddef>
#include <string_view>

// Texts are UTF-8 throughout; these count and cut them by characters (code points), never by bytes.
namespace driftshot {

/// What stands for a damaged sequence.
inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// Takes one character off the front of a text that is not empty; a damaged sequence gives the replacement character.
char32_t TakeCodePoint(std::string_view& text);

int CountCharacters(std::string_view text);

/// The byte at which a character starts; past the last one, the text's length.
std::size_t ByteOfCharacter(std::string_view text, int character);

}  // namespace driftshot
