#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/Files.hpp"

namespace driftshot::bake {

/// A short name that changes whenever the contents do.
std::string Digest(std::string_view contents);

/// Keeps slow results under the digest of all that went into them. Several builds may share one cache at once.
class Cache {
 public:
  explicit Cache(Path folder);

  /// The folder that holds the result for `key`. If there is none yet, `make` is given an empty folder to fill.
  Path Entry(const std::string& key, const std::function<void(const Path&)>& make) const;

 private:
  Path m_Folder;
};

}  // namespace driftshot::bake
