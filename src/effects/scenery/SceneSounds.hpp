#pragma once

#include <vector>

#include "effects/EventList.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class AudioSource;

/// Plays a gull or a wave every now and then.
class EnviromentSounds : public Component {
 private:
  void OnStart() override { StartRoutine(PlayNowAndThen()); }
  static Routine PlayNowAndThen();
};

/// A step of a `Tool_SoundSequence`. Without a clip it is only a pause.
struct SoundItem {
  /// These two are the designer's notes on what the step is for.
  bool Sound = false;
  bool Delay = false;
  AudioClip clip;
  MixerGroup AudioMixerGroups = MixerGroup::Sfx;
  float Volume = 1.f;
  /// Seconds before the clip.
  float DealyValue = 0.f;
};

enum class PlayType { START, EVENT, ON_ACTIVATE };

/// Plays clips one after another.
class Tool_SoundSequence : public Component {
 public:
  /// Returns at once. Several runs may overlap; each outlasts deactivation, and ends with the component.
  void PlaySequence();

  std::vector<SoundItem> SoundItems;
  driftshot::PlayType PlayType = driftshot::PlayType::EVENT;
  EventList OnCompleteAction;

 private:
  void OnStart() override;
  void OnEnable() override;
  Routine Play(std::vector<SoundItem> items);
};

/// Lets an event choose a sound by its number.
class PlaySoundByIndex : public Component {
 public:
  struct SoundCell {
    AudioClip Audio;
    MixerGroup Group = MixerGroup::Sfx;
    float Volume = 1.f;
  };

  void PlaySound(int index) const;

  std::vector<SoundCell> _Sounds;
};

/// Sounds as its object comes, and as it goes.
class SoundOnActivate : public Component {
 public:
  /// If left empty, the source on the object "OnActivateSound".
  Ref<AudioSource> onActivateSound;

 private:
  void OnEnable() override { Play(); }
  void OnDisable() override { Play(); }
  void Play();
};

}  // namespace driftshot
