#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddHomeTemplates(TemplateList&) {}

}  // namespace driftshot
