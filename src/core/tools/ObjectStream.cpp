#include "core/tools/ObjectStream.hpp"

#include <cstdint>
#include <stdexcept>

namespace driftshot {

namespace {

using namespace std::string_view_literals;

// Numbers are 32 bits, the lowest byte first.
constexpr std::string_view kOpening =
    "\x00"              // the header record
    "\x01\0\0\0"        // root object 1
    "\xff\xff\xff\xff"  // header id -1
    "\x01\0\0\0"        // major version 1
    "\0\0\0\0"          // minor version 0
    "\x06"              // a text record
    "\x01\0\0\0"sv;     // which is object 1
constexpr std::string_view kEndOfStream = "\x0b";

// The text's length comes seven bits to a byte, the low ones first.
constexpr int kBitsPerByte = 7;
constexpr int kMoreFollows = 1 << kBitsPerByte;
constexpr int kLongestLength = 5;

[[noreturn]] void ThrowDamaged() { throw std::runtime_error("The file is not an object stream that holds a text"); }

std::uint64_t TakeLength(std::string_view& bytes) {
  std::uint64_t length = 0;
  for (int i = 0; i < kLongestLength && !bytes.empty(); ++i) {
    const std::uint64_t byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    length |= byte % kMoreFollows << i * kBitsPerByte;
    if (byte < kMoreFollows) return length;
  }
  ThrowDamaged();
}

}  // namespace

std::string WriteObjectStream(std::string_view text) {
  std::string bytes(kOpening);
  std::size_t length = text.size();
  for (; length >= kMoreFollows; length >>= kBitsPerByte) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  return bytes.append(text).append(kEndOfStream);
}

std::string_view ReadObjectStream(std::string_view bytes) {
  if (!bytes.starts_with(kOpening)) ThrowDamaged();
  bytes.remove_prefix(kOpening.size());
  const std::uint64_t length = TakeLength(bytes);
  if (length > bytes.size() || !bytes.substr(length).starts_with(kEndOfStream)) ThrowDamaged();
  return bytes.substr(0, length);
}

}  // namespace driftshot
