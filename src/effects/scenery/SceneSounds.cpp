/*
 * Plays sounds through SoundManager from a timed loop, a sequence or an event, or straight from an
 * AudioSource. The loop and the sequence are coroutines that also wait out each clip's length, so
 * their own clips follow one another.
 */
#include "effects/scenery/SceneSounds.hpp"

#include "core/sound/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/World.hpp"

namespace driftshot {
namespace {

constexpr int kShortestQuiet = 5;
constexpr int kLongestQuiet = 14;
constexpr float kAmbientVolume = 0.4f;

/// A sequence waits whole milliseconds of real time, and not at all for ever.
Wait Pause(float seconds) { return RealSeconds(std::isfinite(seconds) ? std::trunc(seconds * 1000.f) / 1000.f : 0.f); }

}  // namespace

Routine EnviromentSounds::PlayNowAndThen() {
  while (true) {
    co_await Seconds(static_cast<float>(Random::Range(kShortestQuiet, kLongestQuiet + 1)));
    SoundManager& sounds = SoundManager::Instance();
    const ClipSet& clips = sounds._Sfx.EnviromentSounds;
    if (clips.empty()) co_return;
    const int index = Random::Index(clips.size());
    sounds.PlayIndexSound(clips, index, SoundManager::AudioSfx, kAmbientVolume);
    // Waits out the clip, so the next quiet of 5 to 14 seconds starts at its end.
    co_await Seconds(clips[index].Length());
  }
}

void Tool_SoundSequence::OnStart() {
  // Before :: only a type can be meant, so this compares the field with a value of the enum of the
  // same name.
  if (PlayType == PlayType::START) PlaySequence();
}

void Tool_SoundSequence::OnEnable() {
  if (PlayType == PlayType::ON_ACTIVATE) PlaySequence();
}

void Tool_SoundSequence::PlaySequence() { StartTask(this, Play(SoundItems)); }

// Takes its items by value: the coroutine outlives the call that starts it, and later edits to
// SoundItems do not reach a run under way.
Routine Tool_SoundSequence::Play(std::vector<SoundItem> items) {
  for (const SoundItem& item : items) {
    co_await Pause(item.DealyValue);
    if (!item.clip) continue;
    SoundManager::Instance().PlayGivenSound(item.clip, item.AudioMixerGroups, item.Volume);
    co_await Pause(item.clip.Length());
  }
  OnCompleteAction.Invoke();
}

void PlaySoundByIndex::PlaySound(int index) const {
  const SoundCell& cell = _Sounds.at(index);
  SoundManager::Instance().PlayGivenSound(cell.Audio, cell.Group, cell.Volume);
}

void SoundOnActivate::Play() {
  // Looked up on first use and kept; if nothing is found, the next call tries again.
  if (!onActivateSound) {
    if (const Ref<SceneObject> shared = FindObject("OnActivateSound")) onActivateSound = shared->Get<AudioSource>();
  }
  if (onActivateSound) onActivateSound->Play();
}

}  // namespace driftshot
