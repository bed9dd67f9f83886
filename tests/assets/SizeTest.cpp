#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/resources/Resources.hpp"

namespace driftshot {
namespace {

// The download stays small: a drawing baked too finely or a sound left too long shows here first.
TEST(BakedAssets, StayUnderFortyMegabytes) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources().Folder())) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  EXPECT_LT(bytes, 40'000'000u);
  EXPECT_GT(bytes, 1'000'000u) << "the folder is not the baked one";
}

}  // namespace
}  // namespace driftshot
