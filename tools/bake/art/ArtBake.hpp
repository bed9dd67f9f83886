#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/BakedFolder.hpp"
#include "bake/Parallel.hpp"
#include "bake/art/Atlas.hpp"

namespace driftshot::bake {

/// Takes all the drawings and flags from their sources to atlas pages and lines of the index.
class ArtBake {
 public:
  explicit ArtBake(const Path& assets);

  /// Adds one job for each atlas. They must all have run before `Publish`.
  void AddJobs(const Cache& cache, std::vector<Job>& jobs);
  void Publish(BakedFolder& baked) const;

 private:
  struct Group {
    std::vector<const SpriteSource*> sprites;
    Atlas atlas;
  };

  std::vector<SpriteSource> m_Sprites;
  std::map<std::string, Group> m_Groups;
};

}  // namespace driftshot::bake
