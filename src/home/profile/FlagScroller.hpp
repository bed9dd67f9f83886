#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/ui/RecycledList.hpp"

namespace driftshot {

class Image;
class Label;
class Toggle;
class ToggleGroup;

using FlagAction = std::function<void(const std::string& countryID)>;

struct FlagData {
  std::string countryID;
  Sprite flagImage;
  Ref<ToggleGroup> group;
  /// Runs when the player chooses this flag.
  FlagAction toggleAction;
};

/// A flag that can be chosen.
class FlagToggle {
 public:
  void ToggleOnOff(bool on) const;

  std::string countryID;
  Ref<Image> FlagImage;
  Ref<Toggle> toggle;

 protected:
  void Bind(const FlagData& flag, Owner owner);

 private:
  FlagAction m_ToggleAction;
};

/// One that stands by itself.
class FlagElement : public Component, public FlagToggle {
 public:
  void Init(std::string id, Sprite flagImage, Ref<ToggleGroup> group, FlagAction toggleAction) {
    Bind({std::move(id), std::move(flagImage), group, std::move(toggleAction)}, this);
  }
};

/// One in a list.
class FlagCellView : public ListCell, public FlagToggle {
 public:
  /// Showing a flag as the chosen one does not choose it.
  void SetData(const FlagData& data, bool isMyCounty);

  Ref<Label> CodeText;
};

/// Fills a list with flags.
class FlagScroller : public Component, public ListSource {
 public:
  static constexpr float kCellWidth = 80.f;

  void Init(std::vector<FlagData> flags);
  void JumpButton_OnClick(int index);

  int GetNumberOfCells(RecycledList&) override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(RecycledList&, int) override { return kCellWidth; }
  Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) override;

  /// The flag that shows as chosen, or -1.
  int MyIndex = -1;

  // Set by the template

  Ref<RecycledList> hScroller;
  Template cellViewTemplate;
  // See `RecycledList::Jump`.
  float scrollerOffsetSlider = 0.5f;
  float cellOffsetSlider = 0.5f;
  float hScrollerTweenTime = 0.f;

 private:
  std::vector<FlagData> _data;
};

}  // namespace driftshot
