#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {

Builder ArsenalPanel() { return Kit::SafeBox("HomeScreenArsenalDressRoomPanelComponent"); }

}  // namespace driftshot
