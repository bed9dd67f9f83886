#pragma once

#include <string>
#include <string_view>

namespace driftshot {

/// The bytes of a ".pso" file that holds one text.
std::string WriteObjectStream(std::string_view text);

/// The text in those bytes. Throws `std::runtime_error` for anything but one whole, well-formed stream.
std::string_view ReadObjectStream(std::string_view bytes);

}  // namespace driftshot
