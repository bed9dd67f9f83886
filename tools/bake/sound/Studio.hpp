#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bake/sound/Wave.hpp"

namespace driftshot::bake {

/// Runs the programs that make sound, in a scratch folder that goes with it.
/// When one of them complains, `std::invalid_argument` carries its words.
class Studio {
 public:
  explicit Studio(Path folder);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  /// Plays an ABC score on the soundfont. A warning, such as for a bar of the wrong length, counts as a fault.
  Wave Perform(std::string_view score) const;

  /// What a chain of SoX effects that starts with "synth" makes.
  Wave Generate(std::span<const std::string> effects) const;

  /// Passes a wave through a chain of SoX effects.
  Wave Process(Wave wave, std::span<const std::string> effects) const;

 private:
  Wave RunSox(const std::string& input, std::span<const std::string> effects) const;

  /// Runs a program without a shell, and returns all that it printed.
  std::string Run(std::vector<std::string> command) const;

  Path m_Folder;
};

}  // namespace driftshot::bake
