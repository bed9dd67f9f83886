/*
 * Runs abc2midi, FluidSynth and SoX as child processes that work in a scratch folder and leave raw
 * samples there to be read back. The file names are fixed and each call overwrites the last one's
 * files, so one Studio must not be used by two threads at once, although its methods are const.
 * Failures to start, bad exits and complaints about a score all become std::invalid_argument.
 */
#include "bake/sound/Studio.hpp"

#include <memory>

#include <fmt/core.h>
#include <glib.h>

namespace driftshot::bake {
namespace {

constexpr std::string_view kSoundfont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr std::string_view kInput = "in.raw";
constexpr std::string_view kOutput = "out.raw";

std::string Take(char* text) {
  // GLib allocated the text, so g_free must release it. That happens after the returned string has
  // been built.
  const std::unique_ptr<char, decltype(&g_free)> owned(text, g_free);
  return text ? text : "";
}

}  // namespace

Studio::Studio(Path folder) : m_Folder(std::move(folder)) { create_directories(m_Folder); }

Studio::~Studio() {
  std::error_code ignored;
  // With an error code, remove_all reports a failure without throwing, which in a destructor would
  // end the program.
  remove_all(m_Folder, ignored);
}

Wave Studio::Perform(std::string_view score) const {
  WriteFile(m_Folder / "score.abc", score);
  const std::string report = Run(Words("abc2midi score.abc -o score.mid"));
  // A word that is not found gives npos, the largest value, so the minimum is the earlier
  // complaint, or npos if there is none.
  const size_t complaint = std::min(report.find("Error"), report.find("Warning"));
  if (complaint != report.npos) throw std::invalid_argument(report.substr(complaint));

  // Loading only the instruments in use saves seconds of unpacking for each sound.
  Run(Words(fmt::format("fluidsynth -niq -o synth.dynamic-sample-loading=1 -r {} -O float -T raw -F {} {} score.mid",
                        kRate, kOutput, kSoundfont)));
  return ReadRaw(m_Folder / kOutput);
}

Wave Studio::Generate(std::span<const std::string> effects) const { return RunSox("-n", effects); }

Wave Studio::Process(Wave wave, std::span<const std::string> effects) const {
  // SoX clips between one effect and the next.
  constexpr float kHeadroom = 0.25f;
  // Without effects the wave comes back as it was, its peak unchanged.
  if (effects.empty()) return wave;
  // A peak of 0.25 lets effects add about 12 dB before they clip.
  SetPeak(wave, kHeadroom);
  WriteRaw(wave, m_Folder / kInput);
  // Raw samples have no header, so the format must be named here. RunSox puts rate and channels in
  // front.
  return RunSox(fmt::format("-t f32 {}", kInput), effects);
}

Wave Studio::RunSox(const std::string& input, std::span<const std::string> effects) const {
  // -R seeds the noise, so that one recipe always gives one sound.
  std::vector<std::string> command = Words(fmt::format("sox -R -V1 -r {} -c 2 {} -t f32 {}", kRate, input, kOutput));
  // SoX expects effects after the output file. They are added as whole words and not split again.
  command.insert(command.end(), effects.begin(), effects.end());
  Run(std::move(command));
  return ReadRaw(m_Folder / kOutput);
}

std::string Studio::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  // These pointers lead into the strings of command, which must not change until the program has
  // ended.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  char* output = nullptr;
  char* errors = nullptr;
  int status = 0;
  if (!g_spawn_sync(m_Folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &errors, &status, nullptr)) {
    throw std::invalid_argument(fmt::format("{} cannot be started: is it installed?", command.front()));
  }
  // Both texts are taken before the status is checked, so they are freed on failure too.
  const std::string printed = Take(output) + Take(errors);
  if (status != 0) throw std::invalid_argument(fmt::format("{} failed: {}", command.front(), printed));
  return printed;
}

}  // namespace driftshot::bake
