#pragma once

namespace driftshot {

/// Tells the lower floors of the game where to find what the higher ones fill in. Part of `StartGame`.
void ProvideUpwardServices();

/// Registers the scenes and loads the first.
void StartGame();

}  // namespace driftshot
