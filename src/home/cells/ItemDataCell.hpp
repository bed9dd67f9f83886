#pragma once

#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class CanvasGroup;
class Image;
class Label;
class RectTransform;
struct ItemDataPack;

/// One reward: its picture, its name and a second line. Each of the three can be left out or switched off.
class ItemDataCell : public Component {
 public:
  /// The second line is the amount.
  void SetData(const ItemDataPack& item);
  void SetData(Sprite icon, const std::string& ID, const std::string& Title, const std::string& Description);

  bool useMainText = true;
  Ref<Label> MainText;
  bool useDescription = true;
  Ref<Label> DescriptionText;
  bool useIcon = true;
  Ref<Image> Icon;
  /// The translated name goes on the second line instead of the first.
  bool useLocaOnDescription = false;
  /// What fades and grows as the cell appears.
  Ref<driftshot::CanvasGroup> CanvasGroup;
  Ref<RectTransform> RectT;

 private:
  void Fill(Sprite icon, const std::string& title, const std::string& description);
};

}  // namespace driftshot
