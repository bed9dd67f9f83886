#pragma once

#include <functional>
#include <string_view>

#include "playtest/Playtester.hpp"

// Doing what the screen asks, whatever that is: windows, prizes and guided steps.
namespace driftshot {

/// Whether a finger could reach something of that name now.
bool IsOffered(std::string_view name);
/// Takes a well aimed shot, if it is the player's move.
bool FireIfAble(Playtester& tester);

/// Takes one step with the hand, guide or window that is in front. False if there is none.
bool AnswerPrompt(Playtester& tester);

/// Answers prompts until there has been none for a while and `isThere` holds. `otherwise` is tried when nothing
/// prompts. It fails, showing the screen, if that leads nowhere.
void FollowPrompts(Playtester& tester, std::string_view goal, const std::function<bool()>& isThere,
                   const std::function<void()>& otherwise = {});

}  // namespace driftshot
