#pragma once

#include <array>
#include <future>
#include <memory>
#include <vector>

namespace driftshot {

class AudioDevice;

/// Every source plays through one group, and the other groups play through the master.
enum class MixerGroup { Master, Sfx, Voice, Music };

/// The volumes of the groups, and where the mix goes. Reached as `Service<AudioMixer>()`.
/// Until an output is opened the game is silent, and sources play on all the same.
class AudioMixer {
 public:
  AudioMixer();
  ~AudioMixer();

  /// Opens the system's sound device on a thread of its own, since that takes a while and needs nothing else.
  void BeginOpeningDevice();

  /// Plays through the system's sound device, once that has been opened. Without one, it warns and stays silent.
  void OpenDevice();

  /// Mixes into memory instead, for `Capture`.
  void OpenLoopback();

  /// The next stretch of the loopback mix, as left and right samples in turn.
  std::vector<float> Capture(float seconds);

  /// 0 dB leaves a group as it is. Playing sources follow within the frame.
  void SetDecibels(MixerGroup group, float decibels) { m_Decibels[static_cast<size_t>(group)] = decibels; }
  float Decibels(MixerGroup group) const { return m_Decibels[static_cast<size_t>(group)]; }

  /// What the samples of a group are multiplied by, the master included.
  float Gain(MixerGroup group) const;

  /// The open output, if any.
  AudioDevice* Device() const { return m_Device.get(); }

 private:
  std::array<float, 4> m_Decibels{};
  std::unique_ptr<AudioDevice> m_Device;
  std::future<std::unique_ptr<AudioDevice>> m_Opening;
};

}  // namespace driftshot
