/*
 * Plays effects from a pool of sources, and music from one source with fades. Initialize fills the
 * pool; until then effects are dropped. A source leaves the queue when its clip starts and returns
 * when the clip's length has passed, so the queue holds just the idle ones. Volumes reach the
 * mixer as decibels.
 */
#include "core/sound/SoundManager.hpp"

#include "core/GameManager.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Builder.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kMusicTween = "Music";
constexpr float kMusicFadeSeconds = 1.f;
/// Stands in for a volume of zero, which has no logarithm.
constexpr float kSilence = 0.0001f;
constexpr std::size_t kWeaponVariants = 3;
constexpr float kHeadshotPause = 1.f;

// Ends any earlier fade first, so that two do not pull at the same volume, and starts from the
// source's present volume.
Tween FadeMusic(Ref<AudioSource> source, float volume) {
  KillTweens(kMusicTween);
  return TweenNumber(source, source->Volume(), volume, kMusicFadeSeconds,
                     [source](float now) { source->SetVolume(now); })
      .Id(kMusicTween);
}

}  // namespace

SoundManager& SoundManager::Instance() { return *GameManager::Instance().SoundManager; }

void SoundManager::Initialize() {
  if (!std::exchange(m_Prepared, true)) Prepare(maxPoolingObjects);
}

void SoundManager::Prepare(int maxAmount) {
  for (int i = 0; i < maxAmount; ++i) {
    soundQueue.push(Build("soundPool").Hidden().With<AudioSource>().Spawn({.parent = Object()})->Get<AudioSource>());
  }
}

void SoundManager::CreateAudio(AudioClip clip, MixerGroup group, float volume) {
  if (!clip || soundQueue.empty()) return;
  const Ref<AudioSource> source = soundQueue.front();
  soundQueue.pop();

  source->Object().SetActive(true);
  // A group outside this range is not applied, and the source keeps the group it had from its last
  // use.
  if (group >= AudioMaster && group <= AudioMusic) source->SetGroup(group);
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();

  CallAfterRealSeconds(this, clip.Length(), [this, source] {
    source->Object().SetActive(false);
    soundQueue.push(source);
  });
}

void SoundManager::PlayGivenSound(AudioClip clip, MixerGroup group, float volume) { CreateAudio(clip, group, volume); }

void SoundManager::PlayRandomSound(std::span<const AudioClip> clips, MixerGroup group, float volume) {
  PlayIndexSound(clips, Random::Index(clips.size()), group, volume);
}

void SoundManager::PlayIndexSound(std::span<const AudioClip> clips, int index, MixerGroup group, float volume) {
  if (index >= 0 && index < std::ssize(clips)) CreateAudio(clips[index], group, volume);
}

void SoundManager::PlayWeaponSound(std::span<const AudioClip> clips, std::string_view, MixerGroup group, float volume) {
  // A set with fewer than three clips plays nothing at all.
  if (clips.size() >= kWeaponVariants) PlayRandomSound(clips.first(kWeaponVariants), group, volume);
}

void SoundManager::PlayHeadshotVoice() {
  // The exchange raises the flag and returns its old value, so just the first call in each pause
  // gets through.
  if (std::exchange(m_HeadshotDelay, true)) return;
  PlayIndexSound(_Sfx.SfxMainSounds, 0);
  After(kHeadshotPause, [this] { m_HeadshotDelay = false; });
}

void SoundManager::PlayMusic(MusicType type, float toVolume) {
  const AudioClip track = TrackOf(type);
  // Without a track the running fade is ended and the source itself is not touched.
  if (!track) return KillTweens(kMusicTween);

  MusicAudioSource->SetClip(track);
  // FadeMusic starts from the source's volume, so this zero is what makes the track fade in.
  MusicAudioSource->SetVolume(0.f);
  MusicAudioSource->Play();
  FadeMusic(MusicAudioSource, toVolume);
}

void SoundManager::StopMusic() {
  FadeMusic(MusicAudioSource, 0.f).OnComplete([source = MusicAudioSource] { source->Stop(); });
}

AudioClip SoundManager::TrackOf(MusicType type) const {
  switch (type) {
    case MusicType::MainMenu: return MainMenuMusicClip;
    case MusicType::Battle: return BattleMusicClip;
    case MusicType::Comic: return ComicMusicClip;
  }
  return {};
}

float SoundManager::ToDecibels(float volume) const {
  return _multiplier * std::log10(volume > 0.f ? volume : kSilence);
}

void SoundManager::SetMusicVolume(float volume) { Service<AudioMixer>().SetDecibels(AudioMusic, ToDecibels(volume)); }

void SoundManager::SetSoundVolume(float volume) {
  for (const MixerGroup group : {AudioSfx, AudioVoice}) Service<AudioMixer>().SetDecibels(group, ToDecibels(volume));
}

// Leaves the player's stored volumes alone, so UnMute can read them back.
void SoundManager::Mute() {
  SetMusicVolume(kSilence);
  SetSoundVolume(kSilence);
}

void SoundManager::UnMute() {
  const UserData& settings = GameManager::Instance().Player->UserVars;
  SetMusicVolume(settings.MusicVolume);
  SetSoundVolume(settings.SoundVolume);
}

}  // namespace driftshot
