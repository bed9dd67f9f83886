#pragma once

namespace driftshot {

/// Registers the scenes and loads the first.
void StartGame();

}  // namespace driftshot
