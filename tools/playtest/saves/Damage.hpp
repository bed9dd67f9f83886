#pragma once

#include <optional>
#include <string>

#include "engine/base/Random.hpp"
#include "engine/storage/KeyValueStore.hpp"

// Seeded ways of spoiling what was saved.
namespace driftshot {

struct ValueDamage {
  /// None if the key has gone.
  std::optional<StoredValue> value;
  std::string description;
  /// If the harm is confined to one member or entry of a record, its place there.
  std::optional<int> part;
};

/// Changes, removes, repeats or retypes something within a JSON record, garbles its text, or replaces it altogether.
ValueDamage DamageValue(const StoredValue& sound, RandomGenerator& random);

/// Flips bits, blanks, scrambles or drops a stretch, or cuts the end off. Answers what it did.
std::string DamageBytes(std::string& bytes, RandomGenerator& random);

/// Flips a bit of the text of one row wherever the bytes of a save file hold it, as a failing disk would, so that the
/// row no longer matches its checksum. `key` is that row's in `values`, none of whose others is touched. Answers what
/// it did, or nothing if that text cannot be told apart in the file.
std::optional<std::string> DamageRow(std::string& file, std::string_view key, const StoredValues& values,
                                     RandomGenerator& random);

}  // namespace driftshot
