/*
 * Registers the swap marker's builder function without calling it.
 */
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/battle/SwapMarker.hpp"

namespace driftshot {

void AddBattleTemplates(TemplateList& list) { list.SwapPositionUI = SwapMarker; }

}  // namespace driftshot
