/*
 * Drives the real SoundManager through game frames and reads its effect from the AudioSource
 * children of its object, the mixer and the music source. Requests take effect at once, while
 * sources free themselves and fades finish only as RunFor steps time on. The manager is one shared
 * instance, so each test works on the same pool and music source.
 */
#include "core/messages/ErrorMessagePopup.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

class SoundManagerTest : public GameTest {
 protected:
  static SoundManager& Sounds() { return SoundManager::Instance(); }

  static std::vector<std::string_view> Playing() {
    std::vector<std::string_view> clips;
    Sounds().Object().ForEachInChildren<AudioSource>([&](const AudioSource& source) {
      if (source.IsPlaying()) clips.push_back(source.Clip().Path());
    });
    return clips;
  }
};

TEST_F(SoundManagerTest, AFullPoolDropsSoundsAndRefillsWhileTimeStandsStill) {
  Time::SetScale(0.f);
  const AudioClip click = Sounds().UI_Sfx.ButtonSound.front();
  for (int round = 0; round < 2; ++round) {
    // 25 requests meet 20 sources, so five are dropped. The second round passes only if the
    // sources came back although the time scale is 0.
    for (int i = 0; i < 25; ++i) Sounds().PlayGivenSound(click);
    EXPECT_EQ(Playing().size(), 20u);
    RunFor(click.Length() + 0.1f);
    EXPECT_TRUE(Playing().empty());
  }
}

TEST_F(SoundManagerTest, AClipThatIsNotThereTakesNoSource) {
  const ClipSet& two = Sounds()._Sfx.ButtonSounds;
  Sounds().PlayRandomSound({});
  // In a set of two clips, -1 and 2 lie just outside the valid indices 0 and 1.
  Sounds().PlayIndexSound(two, -1);
  Sounds().PlayIndexSound(two, 2);
  Sounds().PlayWeaponSound(two, "");
  EXPECT_TRUE(Playing().empty());

  Sounds().PlayHeadshotVoice();
  Sounds().PlayHeadshotVoice();
  EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(SoundManagerTest, NewMusicOutlivesTheFadeOfTheOld) {
  const AudioSource& music = *Sounds().MusicAudioSource;
  Sounds().StopMusic();
  Sounds().PlayMusic(MusicType::Battle, 0.8f);
  // The new track starts silent and must rise to 0.8 without the earlier StopMusic halting it
  // later.
  EXPECT_EQ(music.Volume(), 0.f);
  RunFor(1.2f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.Volume(), 0.8f);

  Sounds().StopMusic();
  RunFor(1.2f);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundManagerTest, VolumesAreDecibels) {
  Sounds().SetMusicVolume(0.f);
  Sounds().SetSoundVolume(0.5f);
  EXPECT_NEAR(Service<AudioMixer>().Decibels(MixerGroup::Music), -120.f, 0.01f);
  // 30 * log10(0.5) is -9.03; zero has no logarithm and is expected at -120.
  EXPECT_NEAR(Service<AudioMixer>().Decibels(MixerGroup::Voice), -9.03f, 0.01f);
}

TEST_F(SoundManagerTest, WindowsAndTheirButtonsAreHeard) {
  SkipTo(Scenes::PlayerVSAI);
  const auto message = PopUps().Show<ErrorMessagePopup>(Templates().ErrorMessagePopup);
  EXPECT_THAT(Playing(), testing::Contains("Sound/Interface/Open"));
  RunFor(0.5f);
  Tap(*message->ActionButton);
  EXPECT_THAT(Playing(), testing::IsSupersetOf({"Sound/Interface/Click", "Sound/Interface/Close"}));
}

}  // namespace
}  // namespace driftshot
