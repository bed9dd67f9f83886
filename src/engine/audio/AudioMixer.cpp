/*
 * Opens the one sound output and works out the groups' gains. `BeginOpeningDevice` is an optional
 * head start for `OpenDevice`, which collects its result.
 */
#include "engine/audio/AudioMixer.hpp"

#include <cmath>

#include "engine/audio/AudioDevice.hpp"
#include "engine/base/Log.hpp"

namespace driftshot {

AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::BeginOpeningDevice() {
  if (!m_Device && !m_Opening.valid()) {
    m_Opening = std::async(std::launch::async, [] { return AudioDevice::Open(AudioDevice::Output::Speakers); });
  }
}

void AudioMixer::OpenDevice() {
  // This waits until the thread is done, and leaves `m_Opening` invalid.
  if (m_Opening.valid()) m_Device = m_Opening.get();
  // Covers both a missing head start and one that found no device.
  if (!m_Device) m_Device = AudioDevice::Open(AudioDevice::Output::Speakers);
  if (!m_Device) Log::Warning("There is no sound device, so the game is silent.");
}

void AudioMixer::OpenLoopback() {
  if (!m_Device) m_Device = AudioDevice::Open(AudioDevice::Output::Loopback);
  if (!m_Device) Log::Error("The loopback sound device cannot be opened.");
}

std::vector<float> AudioMixer::Capture(float seconds) {
  return m_Device ? m_Device->Render(seconds) : std::vector<float>();
}

float AudioMixer::Gain(MixerGroup group) const {
  const float own = group == MixerGroup::Master ? 0.f : Decibels(group);
  // Adding decibels multiplies gains: a master at -6 and a group at -14 make -20 dB, a factor of
  // 0.1.
  return std::pow(10.f, (Decibels(MixerGroup::Master) + own) / 20.f);
}

}  // namespace driftshot
