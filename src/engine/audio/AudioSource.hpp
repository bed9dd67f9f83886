#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class Playback;

/// Plays one clip at a time, in real time whatever the time scale. It stops when its object is deactivated.
/// Whether it is playing follows the frame clock, so the game behaves the same with a sound device and without.
class AudioSource : public Component {
 public:
  struct Settings {
    AudioClip clip;
    MixerGroup group = MixerGroup::Sfx;
    float volume = 1.f;
    bool loop = false;
    bool playOnEnable = false;
  };

  AudioSource();
  explicit AudioSource(const Settings& settings);
  ~AudioSource() override;

  /// Plays the clip from its start. Does nothing without a clip, or on an inactive object.
  void Play();
  void Stop();
  bool IsPlaying() const { return m_Playing; }

  AudioClip Clip() const { return m_Settings.clip; }
  /// Stops whatever was playing.
  void SetClip(AudioClip clip);

  float Volume() const { return m_Settings.volume; }
  /// From 0 to 1.
  void SetVolume(float volume);

  MixerGroup Group() const { return m_Settings.group; }
  void SetGroup(MixerGroup group) { m_Settings.group = group; }

  bool Loops() const { return m_Settings.loop; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool paused) override;
  void LateUpdate() override;

  float Gain() const;

  Settings m_Settings;
  bool m_Playing = false;
  bool m_Paused = false;
  float m_SecondsLeft = 0.f;
  std::int64_t m_StartFrame = 0;
  std::unique_ptr<Playback> m_Playback;
};

}  // namespace driftshot
