#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {

Builder SettingsPanel() { return Kit::SafeBox("HomeScreenSettingsPanelComponent"); }

}  // namespace driftshot
