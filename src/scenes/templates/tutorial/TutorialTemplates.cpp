#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddTutorialTemplates(TemplateList&) {}

}  // namespace driftshot
