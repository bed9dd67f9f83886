#pragma once

#include "engine/scene/Builder.hpp"

// The unseen frame of a battle, and the camera that looks at it.
namespace driftshot {

class MainCameraController;

/// The `TeamBuild`, with a pivot for each raft below it.
Builder Moorings();
/// The triggers of the sea and of the world's edges, and the strips where a miss can be caught.
Builder Boundaries();

/// The `MainCameraController`, with the camera that it carries. It has still to be given the teams.
Builder CameraRig();
/// The canvas of the camera's flash and of the words of praise, which it gives to the controller.
Builder CameraOverlay(MainCameraController& controller);

/// The `TeamBuildManager`, with the stage on which the lobby sees both rafts.
Builder PreviewStage();

}  // namespace driftshot
