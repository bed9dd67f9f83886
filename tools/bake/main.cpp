/*
 * Picks one of three commands by its name and the number of arguments. A full bake gathers jobs
 * from art and sound, runs them together, and then publishes into the output folder. An exception
 * puts its message on stderr and gives exit code 1, while a command line that fits nothing prints
 * the usage and gives 2.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bake/Documents.hpp"
#include "bake/art/ArtBake.hpp"
#include "bake/art/ContactSheet.hpp"
#include "bake/art/SpriteSource.hpp"
#include "bake/sound/SoundBake.hpp"

namespace driftshot::bake {
namespace {

constexpr std::string_view kUsage = R"(Turns the sources under assets/ into what the game loads. See docs/assets.md.

  bake all SOURCES BAKED CACHE   bakes whatever has changed
  bake sheet ART PICTURE.png     draws a labelled contact sheet of a folder or file under assets/art,
                                 or of the flags if ART is assets/flags.txt
  bake svg ART FILE PICTURE.svg  writes the first sprite of a file in the art folder with all that it shares
)";

void BakeAll(const Path& assets, const Path& output, const Cache& cache) {
  if (!is_directory(assets)) throw SourceError(assets, "is not a folder");
  ArtBake art(assets);
  // The sound jobs keep references into this object and to the cache, so both must outlive RunAll.
  SoundBake sounds(assets);

  std::vector<Job> jobs;
  art.AddJobs(cache, jobs);
  sounds.AddJobs(cache, jobs);
  // Publishing sounds reads the cache entries that these jobs fill in, so it has to come after.
  RunAll(jobs);

  BakedFolder baked(output);
  art.Publish(baked);
  sounds.Publish(baked);
  BakeTexts(assets, baked);
  BakeFonts(baked);
  BakeCredits(assets, baked);
  baked.Finish();
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 4 && arguments[0] == "all") {
    // The temporary cache lives until BakeAll returns, which is as long as the jobs need it.
    BakeAll(arguments[1], arguments[2], Cache(arguments[3]));
  } else if (arguments.size() == 3 && arguments[0] == "sheet") {
    WriteContactSheet(arguments[1], arguments[2]);
  } else if (arguments.size() == 4 && arguments[0] == "svg") {
    WriteFile(arguments[3], ReadSprites(arguments[1], arguments[2]).at(0).Document());
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace driftshot::bake

int main(int count, char** arguments) {
  try {
    // The program's own name is skipped, so that the command is arguments[0].
    return driftshot::bake::Run({arguments + 1, arguments + count});
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
