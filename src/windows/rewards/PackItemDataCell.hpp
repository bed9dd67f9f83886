#pragma once

#include <string_view>

#include "engine/scene/Component.hpp"

namespace driftshot {

class Image;
class Label;
class Sprite;
struct ItemDataPack;
struct PackItemsData;

/// One reward in a window. Filling it also puts the item's badge on the menus.
class PackItemDataCell : public Component {
 public:
  /// With a key, the title is the translated name of the item with that id.
  void InitItem(const PackItemsData& item, std::string_view LocaKey = {});
  void InitItem(const ItemDataPack& item, std::string_view LocaKey = {});
  static void SetNotification(const PackItemsData& item);
  static void SetNotification(const ItemDataPack& item);
  void DestroyItem();

  Ref<Image> ItemIcon;
  Ref<Label> ItemTitle;
  /// Its parent is hidden for an amount of 0.
  Ref<Label> ItemAmount;

 private:
  void Fill(const Sprite& icon, std::string_view name, int amount, std::string_view key);
};

}  // namespace driftshot
