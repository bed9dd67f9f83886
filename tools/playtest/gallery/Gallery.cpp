#include <fmt/core.h>

#include "playtest/Finding.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

/// A key that the table lacks is shown as it is, and gives itself away by its underscore.
void ExpectNoBareKey() {
  for (const auto& label : FindShown("text:_")) throw PlaytestFailure("no translation for " + TextsWithin(*label));
}

bool TakePicture(const PlaytestOptions& options, const GalleryPicture& picture, const std::filesystem::path& file) {
  Playtester tester(options);
  bool reached = true;
  try {
    picture.run(tester);
    ExpectNoBareKey();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", picture.usage, error.what());
    reached = false;
  }
  // Also after a failure, which the picture may explain.
  tester.Screenshot(file);
  for (const auto& [label, size] : TextsSmallerThan()) {
    fmt::print("  {} is shown at {:.0f}: \"{}\"\n", label->Path(), size, TextsWithin(*label));
  }
  return reached;
}

int WriteGallery(const PlaytestOptions& options, const Arguments& arguments) {
  const std::filesystem::path folder = arguments.Text(0);
  int failures = 0;
  for (const auto& [name, picture] : GalleryPicture::All()) {
    if (!name.starts_with(arguments.TextOr(1, ""))) continue;
    if (!TakePicture(options, *picture, folder / (name + ".png"))) ++failures;
    fmt::print("{}.png: {}\n", name, picture->help);
  }
  return failures > 0;
}

const Subcommand kGallery("gallery DIR [PREFIX]", "writes a PNG of every screen, or of those whose name starts so",
                          WriteGallery);

}  // namespace
}  // namespace driftshot
