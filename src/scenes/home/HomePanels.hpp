#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

// The parts of the home scene, each in a file of its own. The menu finds its panels, and they their widgets, by name.

/// Lies over every panel. Its counters and menu button take the upper right 800 x 140; on the main panel and the
/// settings, the player's card takes the upper left 560 x 180.
Builder TopBarPanel();
Builder MainPanel();
Builder RaftBuildPanel();
Builder ArsenalPanel();
Builder SettingsPanel();
Builder RankingPanel();

/// The carriers of gifts, at rest; a root of the scene.
Builder GiftDeliveryLayer();

/// The windows that explain the arsenal's items open on it; a root of the scene.
Builder ItemInfoLayer();

/// What guides a new player through these screens; a root of the scene.
Builder Guidance();

}  // namespace driftshot
