/*
 * Stages the gallery's pictures of the arsenal. InArsenal builds a function that gives the player
 * a fixed career, purse and set of items, opens the arsenal and then runs the picture's own
 * script. The pictures therefore differ in their last few taps alone, and a change to the shared
 * state shows in all of them.
 */
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

/// A player some way into the game opens the arsenal, and goes on with `script`.
std::function<void(Playtester&)> InArsenal(std::string script) {
  // The script is captured by copy, because the returned function runs after this call has ended.
  return [script](Playtester& tester) {
    tester.Run(R"(career 12 4
                  no-guidance
                  money 640 20
                  booster ROCKET 0 5
                  weapon FIREBALL_0 1
                  give-item GLOVE 2 Booster
                  give-item WEAPON_SKIN_TENNIS_2 1 Weapon
                  give-item WEAPON_SKIN_ACID_1 1 Weapon
                  give-item CHAR_SKIN_PENGUIN 1 Skin
                  come-home
                  tap BoosterCell
                  wait 0.3)");
    // The line break ends the script's last command before the closing wait.
    tester.Run(script + "\n wait 1");
  };
}

// The skins picture presses and moves without a release, so it catches the character in mid-drag.
const GalleryPicture kPictures[] = {
    {"arsenal-boosters", "the boosters, with one on offer", InArsenal("tap GRENADE\n tap IncreaseAmountBtn")},
    {"arsenal-weapons", "the weapons, with one that costs too much",
     InArsenal("tap WeaponsTabToggle\n tap WEAPON_SKIN_TENNIS_5")},
    {"arsenal-locked", "a weapon above the player's level, in German",
     InArsenal("language-unless-chosen de\n tap WeaponsTabToggle\n tap ToggleFire\n tap WEAPON_SKIN_FIREBALL_4")},
    {"arsenal-skins", "a character on its way to the crew",
     InArsenal("tap SkinsTabToggle\n press CHAR_SKIN_PENGUIN\n move EquipedSkin1")},
    {"arsenal-emojis", "the emojis", InArsenal("tap EmojiesTabToggle\n tap EMOJI_LAUGH")},
    {"arsenal-weapon-info", "what each ball is good against",
     InArsenal("tap WeaponsTabToggle\n tap EquipedWeapon1\n tap InfoButton\n wait 1")},
    {"arsenal-booster-info", "how a booster works", InArsenal("tap GLOVE\n tap InfoButton")},
    {"arsenal-emoji-info", "how emojis work", InArsenal("tap EmojiesTabToggle\n tap EMOJI_LAUGH\n tap InfoButton")},
};

}  // namespace
}  // namespace driftshot
