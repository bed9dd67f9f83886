#pragma once

#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class BaseItemCell_V2;
class Button;
class Image;
class Label;
class RectTransform;
enum class MatchType;

namespace Models {
struct World;
}

/// The play button, with a world's name and a check point for each win that the world asks for.
class PlayButtonController : public Component {
 public:
  struct ButtonUI {
    Ref<driftshot::Button> Button;
    Ref<Image> Icon;
    Ref<Label> Text;
    Ref<BaseItemCell_V2> ColorBackground;
  };

  static void OnPressPlayButton(MatchType matchType);
  void InitializeCheckPoints(const Models::World& currentWorld);
  /// Follows the camera only while the map is open.
  void OnCameraMoved(const Models::World& currentWorld);
  void TryToInitWithExistingWorld();

  // Set by the template
  ButtonUI PlayButton;
  Ref<Label> WorldNameText;
  Ref<RectTransform> CheckPointContainer;
  /// The first child of each, which has a `CanvasGroup`, is the mark of a win.
  std::vector<Ref<RectTransform>> CheckPointList;
  Ref<Button> WorldMapButton;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Tween m_Typing;
};

}  // namespace driftshot
