/*
 * Collects the scores and recipes below the music and sound folders, bakes them through the cache
 * and publishes the results. The constructor reads each source and stores a function that makes
 * its wave. A job looks up its cache entry, with Write to fill it, and notes the entry in its own
 * Sound, where Publish finds it. The jobs refer to the elements of m_Sounds, so that list must not
 * change until they have run.
 */
#include "bake/sound/SoundBake.hpp"

#include "bake/sound/Mastering.hpp"
#include "bake/sound/Recipe.hpp"

namespace driftshot::bake {
namespace {

/// Raise this when the same sources would give other sounds, so that cached ones are not used.
constexpr int kSoundVersion = 1;

constexpr std::string_view kOggFile = "sound.ogg";
constexpr std::string_view kLengthFile = "seconds";

/// The number that ends the score's first line with this start.
float NumberOnLine(std::string_view score, std::string_view start) {
  // The line break in front ties the match to the start of a line, so the score's very first line
  // is never found.
  const size_t found = score.find(fmt::format("\n{}", start));
  if (found == score.npos) throw std::invalid_argument(fmt::format("it has no \"{}\" line", start));
  score.remove_prefix(found + 1);
  const std::string_view line = score.substr(0, score.find('\n'));
  // Takes what follows the last space or equals sign: "Q:1/4=120" gives 120.
  return ParseNumber(line.substr(line.find_last_of(" =") + 1));
}

// Beats divided by beats per minute, in seconds: a loop of 64 at tempo 120 lasts 32 s.
float LoopSeconds(std::string_view score) { return NumberOnLine(score, "%%loop") / NumberOnLine(score, "Q:") * 60.f; }

}  // namespace

SoundBake::SoundBake(const Path& assets) {
  // The tunes take longest, so they go first.
  for (const Path& file : FilesBelow(assets / "music", ".abc")) {
    // The function below captures the score by value, as it runs long after this variable is gone.
    const std::string score = ReadFile(file);
    m_Sounds.push_back(
        {file, "music", "Music/" + ResourcePath(file, assets / "music"), score,
         [score](const Studio& studio) { return MasterLoop(studio.Perform(score), LoopSeconds(score)); }});
  }
  for (const Path& file : FilesBelow(assets / "sound", ".abc")) {
    const std::string score = ReadFile(file);
    m_Sounds.push_back({file, "sound", "Sound/" + ResourcePath(file, assets / "sound"), score,
                        [score](const Studio& studio) { return MasterEffect(studio.Perform(score), 0.f); }});
  }
  for (const Path& file : FilesBelow(assets / "sound", ".sfx")) {
    for (const Recipe& recipe : ReadRecipes(file)) {
      m_Sounds.push_back({file, "sound", fmt::format("Sound/{}/{}", ResourcePath(file, assets / "sound"), recipe.name),
                          recipe.Fingerprint(), [recipe](const Studio& studio) { return Cook(recipe, studio); }});
    }
  }
}

void SoundBake::AddJobs(const Cache& cache, std::vector<Job>& jobs) {
  for (Sound& sound : m_Sounds) {
    // Each job writes only to its own element, so jobs need no lock between them for it.
    jobs.push_back([&cache, &sound] {
      // The kind is part of the key because the same score is mastered differently as music and as
      // an effect.
      const std::string key = Digest(fmt::format("{} {}\n{}", sound.kind, kSoundVersion, sound.fingerprint));
      sound.entry = cache.Entry(key, [&](const Path& folder) { Write(sound, folder); });
    });
  }
}

void SoundBake::Write(const Sound& sound, const Path& folder) {
  try {
    // The temporary Studio is gone after this statement and takes its scratch folder along, so
    // that does not stay in the entry.
    const Wave wave = sound.make(Studio(folder / "studio"));
    WriteOgg(wave, folder / kOggFile);
    // Publish reads the length from here, so it needs no wave.
    WriteFile(folder / kLengthFile, fmt::format("{}", SecondsOf(wave)));
  } catch (const std::invalid_argument& fault) {
    throw SourceError(sound.source, fmt::format("{}: {}", sound.path, fault.what()));
  }
}

void SoundBake::Publish(BakedFolder& baked) const {
  for (const Sound& sound : m_Sounds) {
    const std::string name = Path(sound.path).filename();
    // The entry's folder name helps to tell apart sounds that end in the same name, such as hit in
    // two recipe files.
    const std::string file = fmt::format("sounds/{}-{}.ogg", name, sound.entry.filename().string());
    baked.Adopt(file, sound.entry / kOggFile);
    baked.AddResource(sound.source, sound.kind, sound.path, file, ReadFile(sound.entry / kLengthFile));
  }
}

}  // namespace driftshot::bake
