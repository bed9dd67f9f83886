#include "engine/audio/Playback.hpp"

#include <AL/alext.h>

#include "engine/resources/ResourceRecords.hpp"

namespace driftshot {
namespace {

// Three seconds are queued, so that the music outlasts the loading of a scene. They are decoded a little at a time.
constexpr int kBufferFrames = SoundFile::kRate / 8;
constexpr int kBufferCount = 24;
constexpr int kBuffersPerUpdate = 2;

}  // namespace

Playback::Playback(AudioDevice& device, const SoundRecord& sound, bool loop) : m_Loop(loop) {
  alGenSources(1, &m_Source);
  // Left and right go straight to the speakers, rather than through the simulated room.
  alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (sound.streamed) {
    m_Stream.emplace(sound.file);
    m_StreamBuffers.resize(kBufferCount);
    alGenBuffers(kBufferCount, m_StreamBuffers.data());
    m_FreeBuffers = m_StreamBuffers;
  } else {
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(device.BufferOf(sound)));
    alSourcei(m_Source, AL_LOOPING, loop);
  }
}

Playback::~Playback() {
  alDeleteSources(1, &m_Source);
  alDeleteBuffers(static_cast<ALsizei>(m_StreamBuffers.size()), m_StreamBuffers.data());
}

void Playback::Update(float gain) {
  alSourcef(m_Source, AL_GAIN, gain);
  // Read before feeding: a stream that ran dry in between would otherwise restart with buffers already heard.
  const ALint state = Query(AL_SOURCE_STATE);
  if (m_Stream) FeedStream();
  const bool ranDry = state == AL_STOPPED && m_Stream && Query(AL_BUFFERS_QUEUED) > 0;
  if (state == AL_INITIAL || state == AL_PAUSED || ranDry) alSourcePlay(m_Source);
}

void Playback::Pause() { alSourcePause(m_Source); }

void Playback::FeedStream() {
  for (ALint heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    alSourceUnqueueBuffers(m_Source, 1, &m_FreeBuffers.emplace_back());
  }
  for (int fed = 0; fed < kBuffersPerUpdate && !m_FreeBuffers.empty(); ++fed) {
    const std::vector<std::int16_t> samples = m_Stream->Read(kBufferFrames, m_Loop);
    if (samples.empty()) return;
    FillBuffer(m_FreeBuffers.back(), samples);
    alSourceQueueBuffers(m_Source, 1, &m_FreeBuffers.back());
    m_FreeBuffers.pop_back();
  }
}

ALint Playback::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(m_Source, property, &value);
  return value;
}

}  // namespace driftshot
