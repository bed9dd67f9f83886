#pragma once

#include "raft/RaftPreviewNames.hpp"

/// The names by which the profile's page of a player finds the widgets that its layout makes. Its raft and equipment
/// are shown as the raft preview shows them, and found by the preview's names.
namespace driftshot::PlayerInfoNames {

inline constexpr const char* kInfoBar = "InfoBar";

}  // namespace driftshot::PlayerInfoNames
