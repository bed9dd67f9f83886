#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddBattleTemplates(TemplateList&) {}

}  // namespace driftshot
