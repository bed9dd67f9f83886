#pragma once

#include <queue>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class AudioSource;

enum class MusicType { MainMenu, Battle, Comic };

using ClipSet = std::vector<AudioClip>;

/// Plays effects, voices and music. Effects share a small pool of sources; one that finds none free is dropped.
class SoundManager : public Component {
 public:
  using AudioMixerGroups = MixerGroup;

  struct Voice {
    ClipSet HitAudio;
    ClipSet HitHardAudio;
    ClipSet DieAudio;
    ClipSet FireAudio;
  };

  struct Voices {
    Voice _Kid;
    Voice _Male;
    Voice _Female;
    Voice _Big;
  };

  /// docs/sound.md says which clip is at which index.
  struct Sfx {
    ClipSet SfxMainSounds;
    ClipSet WeaponDrawSound;
    ClipSet ProjectileShotSound;
    ClipSet ProjectileImpactSound;
    ClipSet BoosterShotSound;
    ClipSet BoosterImpactSound;
    ClipSet BoosterDestroySound;
    ClipSet MaterialDestructionSound;
    ClipSet WaterSplat;
    ClipSet WaterCrewSplat;
    ClipSet EnviromentSounds;
    ClipSet WindsSounds;
    ClipSet WinGameSounds;
    ClipSet LostGameSounds;
    ClipSet LaserShotSound;
    ClipSet ButtonSounds;
  };

  struct UI {
    ClipSet WindowsSounds;
    ClipSet ButtonSound;
    ClipSet GeneralUI;
    ClipSet Notifications;
  };

  /// The game manager's.
  static SoundManager& Instance();

  /// Makes the pool, the first time that it is called.
  void Initialize();

  // Effects. A clip that the set does not have plays nothing.

  void PlayGivenSound(AudioClip clip, MixerGroup group = AudioSfx, float volume = 1.f);
  void PlayRandomSound(std::span<const AudioClip> clips, MixerGroup group = AudioSfx, float volume = 1.f);
  void PlayIndexSound(std::span<const AudioClip> clips, int index, MixerGroup group = AudioSfx, float volume = 1.f);
  /// One of the set's first three clips, whatever the weapon.
  void PlayWeaponSound(std::span<const AudioClip> clips, std::string_view weaponId, MixerGroup group = AudioSfx,
                       float volume = 1.f);
  /// At most once a second.
  void PlayHeadshotVoice();

  // Music, which fades in and out over a second

  void PlayMusic(MusicType type, float toVolume);
  void StopMusic();

  // Volumes, from 0 to 1

  void SetMusicVolume(float volume);
  /// Effects and voices.
  void SetSoundVolume(float volume);
  void Mute();
  /// Goes back to the player's own volumes.
  void UnMute();

  static constexpr MixerGroup AudioMaster = MixerGroup::Master;
  static constexpr MixerGroup AudioSfx = MixerGroup::Sfx;
  static constexpr MixerGroup AudioVoice = MixerGroup::Voice;
  static constexpr MixerGroup AudioMusic = MixerGroup::Music;

  int maxPoolingObjects = 20;
  /// Decibels for each tenfold change in volume.
  float _multiplier = 30.f;
  Voices _Voices;
  Sfx _Sfx;
  UI UI_Sfx;
  Ref<AudioSource> MusicAudioSource;
  AudioClip MainMenuMusicClip;
  AudioClip BattleMusicClip;
  AudioClip ComicMusicClip;

 private:
  void Prepare(int maxAmount);
  void CreateAudio(AudioClip clip, MixerGroup group, float volume);
  AudioClip TrackOf(MusicType type) const;
  float ToDecibels(float volume) const;

  /// The sources that are free.
  std::queue<Ref<AudioSource>> soundQueue;
  bool m_Prepared = false;
  bool m_HeadshotDelay = false;
};

}  // namespace driftshot
