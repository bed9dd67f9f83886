#pragma once

#include <memory>

#include "core/menus/PopUp.hpp"

namespace driftshot {

struct PlayerProfileData;

/// A captain's profile.
class MessagePlayerProfile : public PopUp {
 public:
  void Show(Action) override {}
  void SetData(std::shared_ptr<PlayerProfileData>) {}
};

}  // namespace driftshot
