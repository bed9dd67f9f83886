/*
 * Forwards a cue to the game manager's named-event bus, so the game manager must already exist.
 */
#include "core/events/Cues.hpp"

#include "core/GameManager.hpp"
#include "core/events/EventManagerScriptable.hpp"

namespace driftshot {

void RaiseCue(Owner sender, std::string_view cue) {
  GameManager::Instance().EventManagerScriptable->ExecuteEvent(sender, cue);
}

}  // namespace driftshot
