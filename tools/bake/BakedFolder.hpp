#pragma once

#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bake/Files.hpp"

namespace driftshot::bake {

/// The folder that the game reads, and its index.
class BakedFolder {
 public:
  explicit BakedFolder(Path folder) : m_Folder(std::move(folder)) {}

  /// Writes a file at `name` below the folder.
  void Write(const std::string& name, std::string_view contents);

  /// Copies a file out of the cache. Its name must hold its digest, for one already there is taken to be the same.
  void Adopt(const std::string& name, const Path& cached);

  /// Adds a line to the index. Throws if two resources of a kind share a path, ignoring case.
  template <class... Fields>
  void AddResource(const Path& source, std::string_view kind, const std::string& path, const Fields&... fields) {
    Claim(source, kind, path);
    AddLine(kind, path, fields...);
  }

  template <class... Fields>
  void AddLine(std::string_view kind, const Fields&... fields) {
    m_Index += kind;
    ((m_Index += fmt::format("\t{}", fields)), ...);
    m_Index += '\n';
  }

  /// Writes the index, then removes what earlier bakes left in the subfolders that this one wrote to.
  void Finish();

 private:
  void Claim(const Path& source, std::string_view kind, const std::string& path);

  Path m_Folder;
  std::string m_Index;
  std::set<Path> m_Files;
  std::set<std::string> m_Claimed;
};

}  // namespace driftshot::bake
