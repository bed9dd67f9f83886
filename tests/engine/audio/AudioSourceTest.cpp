/*
 * Compares what the mixer's loopback device gives out with the samples read straight from the
 * sound files. Tests that listen open the loopback before `Playing` spawns the source. Where
 * `Deviation` is used, `Listen` must follow at once, because the first sample heard is matched
 * with the first of the clip. The remaining tests open no device and go by `IsPlaying` and the
 * logged errors.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/SoundFile.hpp"
#include "engine/resources/ResourceRecords.hpp"
#include "support/EngineTest.hpp"

namespace driftshot {
namespace {

constexpr const char* kEffect = "Sound/Blast/Barrel";
constexpr const char* kTune = "Music/Comic";

class AudioSourceTest : public EngineTest {
 protected:
  static Ref<AudioSource> Playing(AudioSource::Settings settings) {
    settings.playOnEnable = true;
    return Build("Source").With<AudioSource>(settings).Spawn()->Get<AudioSource>();
  }

  /// Runs frames, and returns what the loopback device mixed meanwhile.
  static std::vector<float> Listen(float seconds) {
    std::vector<float> heard;
    // Rounded, since a quotient that falls just short of a whole number would otherwise lose a
    // frame.
    for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
      RunFrames();
      const std::vector<float> mixed = Service<AudioMixer>().Capture(kFrame);
      heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    return heard;
  }

  /// The furthest that the mix strays from the clip, played round and round at that gain.
  static float Deviation(const std::vector<float>& heard, AudioClip clip, float gain) {
    // The device eases a new sound in over its first block.
    constexpr size_t kEasedSamples = 2048;
    const std::vector<std::int16_t> samples = SoundFile(clip.Record()->file).ReadAll();
    float worst = 0.f;
    for (size_t index = kEasedSamples; index < heard.size(); ++index) {
      // The modulo starts the expected samples again at the loop, and 32768 brings 16-bit samples
      // into the mix's range of -1 to 1.
      worst = std::max(worst, std::abs(heard[index] - gain * samples[index % samples.size()] / 32768.f));
    }
    return worst;
  }

  // Also true of an empty recording, so listen for at least a frame.
  static bool IsSilent(const std::vector<float>& heard) {
    return std::ranges::all_of(heard, [](float sample) { return std::abs(sample) < 1e-4f; });
  }
};

TEST_F(AudioSourceTest, IsHeardAtItsVolumeTimesItsGroupsAndTheMasters) {
  AudioMixer& mixer = Service<AudioMixer>();
  mixer.OpenLoopback();
  // -6.0206 dB is a gain of 0.5 and -20 dB one of 0.1, so 0.5 * 0.1 * 0.8 = 0.04. Sfx is turned
  // right down to show that a group the source is not in has no effect.
  mixer.SetDecibels(MixerGroup::Master, -6.0206f);
  mixer.SetDecibels(MixerGroup::Voice, -20.f);
  mixer.SetDecibels(MixerGroup::Sfx, -120.f);
  Playing({.clip = kEffect, .group = MixerGroup::Voice, .volume = 0.8f});

  EXPECT_LT(Deviation(Listen(0.3f), kEffect, 0.04f), 1e-4f);

  mixer.SetDecibels(MixerGroup::Voice, -120.f);
  // Thrown away, to give the new level time to take hold before silence is expected.
  Listen(0.05f);
  EXPECT_TRUE(IsSilent(Listen(0.1f)));
}

TEST_F(AudioSourceTest, StreamsMusicAcrossItsLoopWithoutLosingASample) {
  Service<AudioMixer>().OpenLoopback();
  const Ref<AudioSource> music = Playing({.clip = kTune, .group = MixerGroup::Music, .loop = true});

  // A second more than the clip lasts, so that the seam of the loop is among the samples compared.
  EXPECT_LT(Deviation(Listen(music->Clip().Length() + 1.f), kTune, 1.f), 1e-3f);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, MusicComesBackAfterAStallAndAfterAPause) {
  Service<AudioMixer>().OpenLoopback();
  Playing({.clip = kTune, .loop = true});
  // Takes five seconds of sound with no frame run meanwhile, which is the stall.
  Service<AudioMixer>().Capture(5.f);
  EXPECT_FALSE(IsSilent(Listen(0.2f)));

  Service<FrameLoop>().SetPaused(true);
  Listen(0.05f);
  EXPECT_TRUE(IsSilent(Listen(0.2f)));
  Service<FrameLoop>().SetPaused(false);
  EXPECT_FALSE(IsSilent(Listen(0.2f)));
}

TEST_F(AudioSourceTest, WithoutADevicePlaysForTheClipsLengthInRealTimeOrUntilDeactivated) {
  // Game time stands still, so only real time can bring the clip to its end.
  Time::SetScale(0.f);
  const Ref<AudioSource> source = Playing({.clip = kEffect});
  RunFor(source->Clip().Length() - 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  // No frame runs before the check: deactivating must stop the source at once.
  source->Object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
  EXPECT_EQ(AudioClip::Variants("sound/water/splash").size(), 3u);
  EXPECT_FALSE(Playing({.clip = "Sound/Nothing"})->IsPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Sound/Nothing")));
}

}  // namespace
}  // namespace driftshot
