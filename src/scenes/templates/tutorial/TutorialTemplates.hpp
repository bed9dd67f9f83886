#pragma once

#include "engine/scene/Builder.hpp"
#include "tutorial/comic/Comic.hpp"

namespace driftshot {

// Overlay.cpp
Builder TeachingOverlay();
/// A hand that drags from the middle of the object's rectangle, by that much or else to the goal.
Builder DraggingHand(std::string name, Vec2 travel, std::function<Ref<SceneObject>()> goal = {});
/// The pictures of the `Guides`.
std::vector<Sprite> GuidePictures();

// ComicWindow.cpp and ComicPanels.cpp
Builder ComicWindow();
/// The story that assets/data/Design/Comic.json tells.
Comic OpeningStory();

// HintWidgets.cpp
/// An `InGameTutorialCanvas` without tasks, with two answer buttons and five dots.
Builder TaskPanel();
/// A `GenericTutorialWindow`.
Builder PlainHintWindow();

}  // namespace driftshot
