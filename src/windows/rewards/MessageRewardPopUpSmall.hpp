#pragma once

#include <string>

#include "core/menus/PopUp.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

class Label;
class RectTransform;

/// One gift, which flies to where it is used.
class MessageRewardPopUpSmall : public PopUp {
 public:
  enum class IconType { RaftPiece, Booster };

  void Show(Action) override {}
  void SetData(IconType, int /*Amount*/, Ref<RectTransform>, Vec2 /*targetScale*/, Action /*OnCloseAction*/,
               std::string /*Message*/) {}

  Ref<Label> MessageTextUI;
};

}  // namespace driftshot
