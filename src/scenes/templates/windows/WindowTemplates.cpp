/*
 * Adds no window templates: the function leaves its list untouched.
 */
#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddWindowTemplates(TemplateList&) {}

}  // namespace driftshot
