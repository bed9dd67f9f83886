#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/BakedFolder.hpp"
#include "bake/Cache.hpp"
#include "bake/Parallel.hpp"
#include "bake/sound/Studio.hpp"

namespace driftshot::bake {

/// Takes all the scores and recipes from their sources to Ogg files and lines of the index.
class SoundBake {
 public:
  explicit SoundBake(const Path& assets);

  /// Adds one job for each sound. They must all have run before `Publish`.
  void AddJobs(const Cache& cache, std::vector<Job>& jobs);
  void Publish(BakedFolder& baked) const;

 private:
  struct Sound {
    Path source;
    std::string kind;
    std::string path;
    std::string fingerprint;
    std::function<Wave(const Studio&)> make;
    Path entry;  ///< In the cache, once its job has run.
  };

  static void Write(const Sound& sound, const Path& folder);

  std::vector<Sound> m_Sounds;
};

}  // namespace driftshot::bake
