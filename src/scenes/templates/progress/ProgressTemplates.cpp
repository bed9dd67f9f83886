/*
 * Registers the missions and daily reward windows by storing their builder functions, uncalled.
 */
#include "scenes/templates/progress/ProgressTemplates.hpp"

#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddProgressTemplates(TemplateList& list) {
  list.MissionsHomeMessage = MissionsWindow;
  list.DailyRewardWindow = DailyWindow;
}

}  // namespace driftshot
