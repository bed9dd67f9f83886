/*
 * Plays one clip at a time and keeps its own countdown beside the `Playback`. The countdown
 * decides when a sound ends, so a source without an output device still finishes on time.
 * `LateUpdate` also passes on the current gain, which is how volume changes reach a playing sound.
 */
#include "engine/audio/AudioSource.hpp"

#include <limits>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Playback.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Services.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {

AudioSource::AudioSource() = default;
AudioSource::AudioSource(const Settings& settings) : m_Settings(settings) {}
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  Stop();
  if (!m_Settings.clip || !IsRunning()) return;
  m_Playing = true;
  // Infinity stays infinite however much is subtracted, so a loop goes on until it is stopped.
  m_SecondsLeft = m_Settings.loop ? std::numeric_limits<float>::infinity() : m_Settings.clip.Length();
  m_StartFrame = Time::FrameCount();
  if (AudioDevice* device = Service<AudioMixer>().Device()) {
    m_Playback = std::make_unique<Playback>(*device, *m_Settings.clip.Record(), m_Settings.loop);
    // While paused the playback is made but not updated; `LateUpdate` does that once the pause is
    // over, as it does to resume a paused sound.
    if (!m_Paused) m_Playback->Update(Gain());
  }
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Playback.reset();
}

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  m_Settings.clip = clip;
}

void AudioSource::SetVolume(float volume) { m_Settings.volume = Clamp01(volume); }

void AudioSource::OnEnable() {
  m_Paused = false;
  if (m_Settings.playOnEnable) Play();
}

void AudioSource::OnPause(bool paused) {
  m_Paused = paused;
  if (paused && m_Playback) m_Playback->Pause();
}

void AudioSource::LateUpdate() {
  if (!m_Playing || m_Paused) return;
  // In the starting frame the delta covers time before the sound began, so it is not counted. It
  // is unscaled because slowing the game does not shorten or stretch the clip.
  if (Time::FrameCount() != m_StartFrame) m_SecondsLeft -= Time::UnscaledDelta();
  if (m_SecondsLeft <= 0.f) {
    Stop();
  } else if (m_Playback) {
    m_Playback->Update(Gain());
  }
}

float AudioSource::Gain() const { return m_Settings.volume * Service<AudioMixer>().Gain(m_Settings.group); }

}  // namespace driftshot
