#pragma once

#include <string>

#include "engine/base/OrderedMap.hpp"
#include "engine/storage/JsonFields.hpp"

namespace driftshot {

/// The guided steps that the player has been shown, such as "MainMenu_RaftEdit". A key counts whatever its value.
struct TutorialStageData {
  OrderedMap<std::string, bool> TutorialStage;
  JSON_FIELDS(TutorialStage)
};

}  // namespace driftshot
