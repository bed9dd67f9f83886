#pragma once

#include "core/menus/MenuComponent.hpp"

namespace driftshot {

class Image;
class Label;

/// The match's last screen: who won, and what it paid.
class InGameMatchEndComponent : public MenuComponent {
 public:
  explicit InGameMatchEndComponent(Menu& menu) : MenuComponent(menu, "InGameMatchEndComponent") {}

  void InitialiseRewardUI(bool /*won*/, int /*softCurrency*/, int /*score*/) {}
  void OnAdCompletedSuccessfully() {}
  void OnAdDoubleRewardSuccess() {}
  Ref<Label> GetSpecialShotScore() const { return {}; }
  Ref<Image> GetSpecialShotStar() const { return {}; }
};

}  // namespace driftshot
