#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SoundFile.hpp"

namespace driftshot {

/// One sound on its way to a device. It starts at the first `Update`, and falls silent when destroyed.
class Playback {
 public:
  Playback(AudioDevice& device, const SoundRecord& sound, bool loop);
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback();

  /// To be called every frame: sets the gain, keeps a stream fed, and goes on after a pause.
  void Update(float gain);
  void Pause();

 private:
  void FeedStream();
  ALint Query(ALenum property) const;

  ALuint m_Source = 0;
  bool m_Loop;
  std::optional<SoundFile> m_Stream;
  std::vector<ALuint> m_StreamBuffers;
  std::vector<ALuint> m_FreeBuffers;
};

}  // namespace driftshot
