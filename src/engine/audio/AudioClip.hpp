#pragma once

#include <string_view>
#include <vector>

namespace driftshot {

struct SoundRecord;

/// A baked sound or tune, or none. A small value: copy it freely, but do not keep it beyond the run.
class AudioClip {
 public:
  AudioClip() = default;

  /// The clip at a resource path, such as "Sound/Impact/Tennis". An unknown path is an error, and gives none.
  AudioClip(std::string_view path);
  AudioClip(const char* path) : AudioClip(std::string_view(path)) {}

  /// The numbered variants of a sound: "Sound/Water/Splash" gives Splash1, Splash2 and so on. None is an error.
  static std::vector<AudioClip> Variants(std::string_view stem);

  explicit operator bool() const { return m_Record != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// In seconds; 0 for none.
  float Length() const;
  std::string_view Path() const;
  const SoundRecord* Record() const { return m_Record; }

 private:
  const SoundRecord* m_Record = nullptr;
};

}  // namespace driftshot
