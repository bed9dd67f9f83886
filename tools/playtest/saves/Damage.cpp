/*
 * Spoils saves at three levels, choosing by a seeded generator and describing each choice in
 * words. DamageValue replaces or alters one stored value, descending into JSON records through
 * PartsOf, DamageWithin and Reassemble, or handing their text to DamageBytes. DamageBytes alters
 * raw bytes anywhere, while DamageRow works on a file's bytes but confines itself to one row's
 * text.
 */
#include "playtest/saves/Damage.hpp"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/storage/Json.hpp"
#include "playtest/AnyOf.hpp"

namespace driftshot {
namespace {

/// Wrong kinds, the edges of ranges, and values that are sound somewhere else.
constexpr std::array kOddValues{"null",
                                "true",
                                "false",
                                "[]",
                                "{}",
                                "[null]",
                                "[[1]]",
                                R"({"a":1})",
                                "0",
                                "-1",
                                "1",
                                "2",
                                "3",
                                "6",
                                "7",
                                "12",
                                "99",
                                "0.5",
                                "1000000000",
                                "2147483647",
                                "-2147483648",
                                "1e30",
                                "-1e30",
                                R"("")",
                                R"("?")",
                                R"("{0}<b>\n\u0000\ud83d\ude00")",
                                R"("../..")",
                                R"("ROCKET")",
                                R"("CHAR_SKIN_VELKO")",
                                R"("RAFT_HULL_METAL_L")",
                                R"("0001-01-01 00:00:00")",
                                R"("9999-12-31 23:59:59")"};

// Lists and objects take one shape here, with list entries named by their index, "0", "1" and so
// on, so that the same code can damage both. Anything else gives no parts, which is how
// DamageWithin knows that it cannot go deeper.
Json::Object PartsOf(const Json& json) {
  if (json.IsObject()) return json.Members();
  Json::Object parts;
  if (json.IsArray()) {
    for (const Json& item : json.Items()) parts.emplace_back(std::to_string(parts.size()), item);
  }
  return parts;
}

Json Reassemble(const Json& original, Json::Object parts) {
  if (original.IsObject()) return parts;
  Json::Array items;
  // The index names are dropped, so a removed entry leaves no gap and a repeated one comes last.
  for (auto& [name, item] : parts) items.push_back(std::move(item));
  return items;
}

/// Spoils one part of a list or an object that is not empty, at any depth.
Json DamageWithin(const Json& json, RandomGenerator& random, ValueDamage& damage) {
  Json::Object parts = PartsOf(json);
  // The larger a part, the likelier it is hit, as on a disk; but the small ones get their turn too.
  const auto draw = [&] { return parts.begin() + random.Range(0, static_cast<int>(parts.size())); };
  // The larger of two draws wins: with two parts, the larger is hit three times in four.
  const auto part = std::max(
      {draw(), draw()}, [](auto one, auto other) { return one->second.Dump().size() < other->second.Dump().size(); });
  // Set by the outermost call alone, as deeper ones find it filled. It is thus the place in the
  // whole record, taken before anything is removed.
  if (!damage.part) damage.part = part - parts.begin();
  damage.description += "/" + part->first;

  // A part with parts of its own is entered 70% of the time. One without skips that branch, so its
  // chance of an odd value is 85%; either way 10% are removed and 5% repeated.
  const float roll = random.Value();
  if (!PartsOf(part->second).empty() && roll < 0.7f) {
    part->second = DamageWithin(part->second, random, damage);
  } else if (roll < 0.85f) {
    part->second = Json::Parse(AnyOf(kOddValues, random));
    damage.description += " = " + part->second.Dump();
  } else if (roll < 0.95f) {
    parts.erase(part);
    damage.description += " removed";
  } else {
    parts.push_back(*part);
    damage.description += " repeated";
  }
  return Reassemble(json, std::move(parts));
}

}  // namespace

ValueDamage DamageValue(const StoredValue& sound, RandomGenerator& random) {
  const auto* text = std::get_if<std::string>(&sound);
  // An empty object or list fails this test, which keeps DamageWithin from drawing among no parts.
  const bool isRecord = text && (text->starts_with("{\"") || text->starts_with("[{"));
  // A tenth of the records fall through to the cases for plain values: there 15% lose the key, and
  // the rest split evenly between a number and a text.
  const float roll = random.Value();

  ValueDamage damage;
  if (isRecord && roll < 0.75f) {
    damage.value = DamageWithin(Json::Parse(*text), random, damage).Dump();
  } else if (isRecord && roll < 0.9f) {
    std::string garbled = *text;
    damage.description = " " + DamageBytes(garbled, random);
    damage.value = std::move(garbled);
  } else if (random.Value() < 0.15f) {
    damage.description = " removed";
  } else if (random.Value() < 0.5f) {
    constexpr std::array kNumbers{0, -1, 1, 2, 3, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const int number = AnyOf(kNumbers, random);
    damage = {number, fmt::format(" = the number {}", number)};
  } else {
    const std::string odd = AnyOf(kOddValues, random);
    damage = {odd, " = the text " + odd};
  }
  return damage;
}

std::string DamageBytes(std::string& bytes, RandomGenerator& random) {
  if (bytes.empty()) return "left empty";
  // The start of a file holds its header and its schema, which deserve more than their share.
  constexpr std::array kReaches{100, 4096, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  constexpr std::array kLengths{1, 4, 64, 512, 4096};
  const int size = static_cast<int>(bytes.size());
  // In 10,000 bytes the four reaches allow starts below 100, below 4096 and, twice, anywhere;
  // taking the smaller bound keeps the start inside a shorter text.
  const int at = random.Range(0, std::min(size, AnyOf(kReaches, random)));
  // Clipped at the end: 64 bytes from 990 of 1000 become 10. At least one byte is left, as the
  // start lies below the size.
  const int length = std::min(size - at, AnyOf(kLengths, random));

  switch (random.Range(0, 5)) {
    case 0: bytes[at] ^= 1 << random.Range(0, 8); return fmt::format("a bit flipped at {}", at);
    case 1: bytes.replace(at, length, length, '\0'); return fmt::format("{} bytes blanked at {}", length, at);
    case 2:
      std::generate_n(bytes.begin() + at, length, [&] { return static_cast<char>(random.Next()); });
      return fmt::format("{} bytes scrambled at {}", length, at);
    case 3: bytes.erase(at, length); return fmt::format("{} bytes dropped at {}", length, at);
    default: bytes.resize(at); return fmt::format("cut off at {}", at);
  }
}

std::optional<std::string> DamageRow(std::string& file, std::string_view key, const StoredValues& values,
                                     RandomGenerator& random) {
  // The start of a text lies beside its key; beyond this, a long one may go on in pages of its own.
  constexpr int kReach = 300;
  constexpr int kStretch = 24;
  constexpr int kTries = 10;
  // A record that this save has never written has no row to damage.
  const auto stored = values.find(key);
  if (stored == values.end()) return std::nullopt;
  const auto* text = std::get_if<std::string>(&stored->second);
  if (!text || std::ssize(*text) < kStretch) return std::nullopt;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // A text of 100 bytes gives starts from 0 to 76; from 300 bytes on the last start is 276. The
    // length check above keeps this range from being empty.
    const int at = random.Range(0, std::min<int>(kReach, std::ssize(*text)) - kStretch + 1);
    const std::string_view stretch = std::string_view(*text).substr(at, kStretch);
    const auto isElsewhere = [&](const auto& row) {
      const auto* other = std::get_if<std::string>(&row.second);
      return row.first != key && other && other->find(stretch) != std::string::npos;
    };
    // A stretch shared with another row is refused because the flip would hit that row too.
    // Nothing is written until a stretch passes, so giving up leaves the file as it was.
    if (file.find(stretch) == std::string::npos || std::ranges::any_of(values, isElsewhere)) continue;
    // Every copy, so that the live row is among them: a file keeps old ones in its free pages.
    const int flipped = random.Range(0, kStretch);
    const char bit = static_cast<char>(1 << random.Range(0, 8));
    for (size_t found = 0; (found = file.find(stretch, found)) != std::string::npos; found += kStretch) {
      file[found + flipped] ^= bit;
    }
    return fmt::format("a bit flipped at {} of its text", at + flipped);
  }
  return std::nullopt;
}

}  // namespace driftshot
