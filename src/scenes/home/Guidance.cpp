#include "scenes/home/HomePanels.hpp"
#include "tutorial/TutorialFocusHelper.hpp"

namespace driftshot {

Builder Guidance() { return Build("TutorialFocusHelper").With<TutorialFocusHelper>(); }

}  // namespace driftshot
