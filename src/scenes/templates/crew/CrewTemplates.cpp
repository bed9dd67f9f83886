#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddCrewTemplates(TemplateList&) {}

}  // namespace driftshot
