#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sndfile.h>

namespace driftshot {

/// Decodes a baked sound, which always has two channels at this rate.
class SoundFile {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  /// A file that cannot be read gives a warning, and is then empty.
  explicit SoundFile(const std::string& file);

  /// Up to that many frames, as left and right samples in turn. A looping read goes on from the start.
  std::vector<std::int16_t> Read(std::int64_t frames, bool loop);
  std::vector<std::int16_t> ReadAll() { return Read(m_Info.frames, false); }

 private:
  SF_INFO m_Info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> m_File;
};

}  // namespace driftshot
