#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddBattleScreenTemplates(TemplateList&) {}

}  // namespace driftshot
