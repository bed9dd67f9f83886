#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddRaftTemplates(TemplateList&) {}

}  // namespace driftshot
