/*
 * Opens a sound through libsndfile and hands out interleaved samples, treating a file of another
 * format like one that failed to open.
 */
#include "engine/audio/SoundFile.hpp"

#include "engine/base/Log.hpp"

namespace driftshot {

SoundFile::SoundFile(const std::string& file) : m_File(sf_open(file.c_str(), SFM_READ, &m_Info), sf_close) {
  if (m_File && m_Info.channels == kChannels && m_Info.samplerate == kRate) return;
  Log::Warning("The sound {} cannot be read.", file);
  m_File.reset();
}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames, bool loop) {
  if (!m_File) return {};
  std::vector<std::int16_t> samples(frames * kChannels);
  sf_count_t read = sf_readf_short(m_File.get(), samples.data(), frames);
  // The rewind happens once, so a looping file shorter than half the request still comes back
  // short.
  if (loop && read < frames && sf_seek(m_File.get(), 0, SEEK_SET) == 0) {
    read += sf_readf_short(m_File.get(), samples.data() + read * kChannels, frames - read);
  }
  samples.resize(read * kChannels);
  return samples;
}

}  // namespace driftshot
