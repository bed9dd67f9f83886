/*
 * Looks sounds up in `Resources` and holds no more than a pointer to the record. Null stands for
 * no sound, with length 0 and an empty path.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"
#include "engine/resources/Resources.hpp"

namespace driftshot {

AudioClip::AudioClip(std::string_view path) : m_Record(Service<Resources>().FindSound(path)) {
  if (!m_Record) Log::Error("There is no sound \"{}\".", path);
}

std::vector<AudioClip> AudioClip::Variants(std::string_view stem) {
  std::vector<AudioClip> clips;
  // Counting starts at 1 and ends at the first gap, so with variants 1, 2 and 4 the fourth is not
  // found.
  while (const SoundRecord* record = Service<Resources>().FindSound(fmt::format("{}{}", stem, clips.size() + 1))) {
    clips.emplace_back().m_Record = record;
  }
  if (clips.empty()) Log::Error("There is no sound \"{}1\".", stem);
  return clips;
}

float AudioClip::Length() const { return m_Record ? m_Record->seconds : 0.f; }

std::string_view AudioClip::Path() const { return m_Record ? m_Record->path : std::string_view(); }

}  // namespace driftshot
