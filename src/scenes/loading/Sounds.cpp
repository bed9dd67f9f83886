/*
 * Builds the sound manager's object, with a looping music source as its child, and fills in its
 * tables of clips. Clips takes exact names and Variants a stem; both put "Sound/" in front.
 * Voices, effects and interface sounds are each assembled by a helper, and Sounds stores the
 * results in the component.
 */
#include "scenes/loading/Sounds.hpp"

#include <fmt/core.h>
#include "engine/audio/AudioSource.hpp"

namespace driftshot {

namespace {

// Keeps the order of the names, so a clip's index is its place in the list. "Battle/Headshot"
// becomes "Sound/Battle/Headshot". Reordering a list changes what an index means.
ClipSet Clips(std::initializer_list<std::string_view> names) {
  ClipSet clips;
  for (const std::string_view name : names) clips.emplace_back(fmt::format("Sound/{}", name));
  return clips;
}

// Leaves it to `AudioClip::Variants` to find the clips that belong to the stem, so none are listed
// here.
ClipSet Variants(std::string_view stem) { return AudioClip::Variants(fmt::format("Sound/{}", stem)); }

SoundManager::Voice VoiceOf(std::string_view body) {
  // For "Kid" and "Hit" the stem is "Voice/Kid/Hit", and Variants makes it "Sound/Voice/Kid/Hit".
  const auto cry = [body](std::string_view kind) { return Variants(fmt::format("Voice/{}/{}", body, kind)); };
  // These are matched by position, so their order has to be that of the fields in `Voice`.
  return {cry("Hit"), cry("HitHard"), cry("Die"), cry("Fire")};
}

SoundManager::Sfx Effects() {
  // Designated initialisers have to follow the order in which the struct declares its fields; a
  // new entry goes in at its declared place.
  return {
      .SfxMainSounds = Clips({"Battle/Headshot", "Battle/DoubleKill", "Battle/SkillCloud", "Battle/SkillShark"}),
      .WeaponDrawSound = Variants("Weapon/Draw"),
      .ProjectileShotSound = Variants("Weapon/Shot"),
      .ProjectileImpactSound = Clips({"Impact/Tennis", "Impact/Fire", "Impact/Acid", "Impact/Cannon"}),
      .BoosterShotSound = Variants("Weapon/Launch"),
      .BoosterImpactSound =
          Clips({"Impact/Rocket", "Impact/Grenade", "Impact/Dynamite", "Impact/Thud", "Blast/Barrel"}),
      .BoosterDestroySound = Clips({"Blast/Rocket", "Blast/Grenade", "Blast/Dynamite"}),
      .MaterialDestructionSound = Clips({"Break/Plastic", "Break/Wood", "Break/Metal"}),
      .WaterSplat = Variants("Water/Splash"),
      .WaterCrewSplat = Variants("Water/Plunge"),
      .EnviromentSounds = Variants("Ambience/Sea"),
      .WindsSounds = Clips({"Ambience/Wind"}),
      .WinGameSounds = Clips({"Jingle/Win"}),
      .LostGameSounds = Clips({"Jingle/Lose"}),
      .LaserShotSound = Variants("Weapon/Laser"),
      .ButtonSounds = Clips({"Interface/Click", "Interface/Tab"}),
  };
}

SoundManager::UI InterfaceSounds() {
  return {
      .WindowsSounds = Clips({"Interface/Open", "Interface/Close"}),
      .ButtonSound = Clips({"Interface/Click"}),
      .GeneralUI = Clips({"Interface/Chest", "Interface/ThrowOff", "Interface/Place", "Interface/Lift"}),
      .Notifications =
          Clips({"Interface/Notice", "Interface/Denied", "Interface/Achievement", "Interface/MissionDone"}),
  };
}

}  // namespace

Builder Sounds() {
  // Built on its own first, because the setup below needs its `AudioSource` as well as the object
  // as a child.
  const Builder music = Build("Music").With<AudioSource>({.group = MixerGroup::Music, .loop = true});
  return Build("SoundManager").Child(music).With<SoundManager>([&](SoundManager& sounds) {
    // The position in this list is the index of the voice.
    sounds._Voices = {VoiceOf("Kid"), VoiceOf("Male"), VoiceOf("Female"), VoiceOf("Big")};
    sounds._Sfx = Effects();
    sounds.UI_Sfx = InterfaceSounds();
    sounds.MusicAudioSource = music.Get<AudioSource>();
    // The music names are whole as they stand: they do not pass through Clips, so no "Sound/" is
    // added.
    sounds.MainMenuMusicClip = "Music/Home";
    sounds.BattleMusicClip = "Music/Battle";
    sounds.ComicMusicClip = "Music/Comic";
  });
}

}  // namespace driftshot
