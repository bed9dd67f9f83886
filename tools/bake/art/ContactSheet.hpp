#pragma once

#include "bake/Files.hpp"

namespace driftshot::bake {

/// Draws every sprite of a folder or file side by side, each with its name, size, bounds and pivot.
/// `subject` is a path to it, or its resource path when run from the project's root.
void WriteContactSheet(const Path& subject, const Path& output);

}  // namespace driftshot::bake
