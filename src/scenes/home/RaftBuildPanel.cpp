#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {

Builder RaftBuildPanel() {
  const Builder edge = Kit::Box("CharEdgePositions", Left(100, 200).Size(0.f));
  for (int crewId = 0; crewId < 3; ++crewId) {
    edge.Child(Build("CharEdgePos_" + std::to_string(crewId)).At(100.f * crewId, 0.f).Scale(90.f));
  }
  return Kit::SafeBox("HomeScreenRaftBuildPanelComponent")
      .Children({edge, Kit::Box("RaftPivot_4x3", Centre(-400, -250).Size(0.f))});
}

}  // namespace driftshot
