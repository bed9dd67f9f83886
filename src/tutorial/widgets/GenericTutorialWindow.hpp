#pragma once

#include <string>
#include <vector>

#include "core/menus/PopUp.hpp"
#include "core/singletons/InstanceSlot.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

class Image;
class Label;
class RectTransform;

struct GenericTutorialData {
  int IconIndex = 0;
  /// Without one there is no bubble.
  std::string PopupMessage;
  /// Without one the screen is not darkened.
  Ref<RectTransform> rectTarget;
  /// Moves the hole, in canvas units.
  Vec3 Offset{0.f};
  /// What a tap on the hole does.
  Action OnComplete;
};

/// A plain hint: a message, and a dark mask with a hole over one thing. Whoever opens it closes it.
class GenericTutorialWindow : public PopUp {
 public:
  void Show(Action /*onComplete*/) override {}
  void SetData(GenericTutorialData data);
  /// Gives the hole the target's pivot and place.
  void FitTo(const RectTransform& target);

  // Set by the template
  std::vector<Sprite> Icons;
  Ref<Image> IconImage;
  Ref<Label> PopupMessage;
  Ref<SceneObject> BubbleMessageParent;
  Ref<SceneObject> DarkMaskParent;
  /// The hole.
  Ref<Button> RectTargetButton;

 private:
  GenericTutorialData Data;
};

/// Opens plain hints. The first one lasts for the whole run.
class TutorialManager : public Component {
 public:
  static Ref<TutorialManager> Instance() { return StoredInstance<TutorialManager>(); }
  Ref<GenericTutorialWindow> ShowTextTutorial(GenericTutorialData data) const;

  Template GenericTutorialTemplate;

 private:
  void OnCreate() override;
};

}  // namespace driftshot
