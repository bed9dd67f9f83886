#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace driftshot {

/// Hashes and compares resource paths without regard to case, and without copying them.
struct PathIgnoringCase {
  using is_transparent = void;

  size_t operator()(std::string_view path) const;
  bool operator()(std::string_view one, std::string_view other) const;
};

/// Whether `path` is `folder` itself or lies anywhere below it, ignoring case. The empty folder holds everything.
bool IsWithinFolder(std::string_view path, std::string_view folder);

/// The resources of one kind, in the order of the index.
template <class Record>
class ResourceTable {
 public:
  void Add(Record record) {
    m_Places.emplace(record.path, m_Records.size());
    m_Records.push_back(std::move(record));
  }

  const Record* Find(std::string_view path) const {
    const auto place = m_Places.find(path);
    return place == m_Places.end() ? nullptr : &m_Records[place->second];
  }

  std::vector<const Record*> Within(std::string_view folder) const {
    std::vector<const Record*> found;
    for (const Record& record : m_Records) {
      if (IsWithinFolder(record.path, folder)) found.push_back(&record);
    }
    return found;
  }

 private:
  std::vector<Record> m_Records;
  std::unordered_map<std::string, size_t, PathIgnoringCase, PathIgnoringCase> m_Places;
};

}  // namespace driftshot
