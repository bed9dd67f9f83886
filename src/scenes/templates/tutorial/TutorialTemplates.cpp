#include "scenes/templates/tutorial/TutorialTemplates.hpp"

#include "data/design/TemplateList.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddTutorialTemplates(TemplateList& list) {
  list.MessageTeacheingFocus = TeachingOverlay;
  list.MessageComicStory = ComicWindow;
  // Copied faithfully, the first drag is strong enough for its lesson, and the second reaches the other raft.
  list.TutorialAimDragAnim = [] { return DraggingHand("AimPowerAnim", {-560.f, 40.f}); };
  list.TutorialAngleDragAnim = [] { return DraggingHand("AimAngleAnim", {-490.f, -160.f}); };
}

}  // namespace driftshot
