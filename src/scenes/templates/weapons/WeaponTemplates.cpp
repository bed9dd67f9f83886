#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddWeaponTemplates(TemplateList&) {}

}  // namespace driftshot
