/*
 * Stages the battle screen's controls, cards, pop-ups and messages for the gallery. Most pictures
 * run kPlayersTurn first and then go on by script, or call the battle's interface directly to show
 * an emoji, a special shot or a boss without playing up to it. The waits between the steps choose
 * the moment that the picture catches.
 */
#include "battle/BattleManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "battle/screen/MissionTracker.hpp"
#include "battle/screen/widgets/TrashTalkPopUp.hpp"
#include "core/menus/UiManager.hpp"
#include "playtest/Registry.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"

namespace driftshot {
namespace {

// Ends with the wait for the turn, so whatever a picture runs next finds the controls in the
// player's hands.
constexpr const char* kPlayersTurn = "career 4 3\n raft 1 1 2\n battle player\n wait-turn";

// Does not use the shared start, since boosters and the team attack's charge are set before the
// battle begins.
const GalleryPicture kControls(
    "hud-controls", "three boosters, a full team attack and the emojis", [](Playtester& tester) {
      tester.Run("career 7 5\n booster ROCKET 0\n booster GRENADE 1 12\n booster GLOVE 2 1\n charge-team-attack");
      tester.Run(
          "battle player 0 0 3\n wait-turn\n tap _EmojiButton\n tap EmojiButton_0\n wait 0.3\n tap _EmojiButton\n wait "
          "0.6");
    });

const GalleryPicture kEmojis("hud-emojis", "both captains' emojis beside their cards", [](Playtester& tester) {
  tester.Run(kPlayersTurn);
  // The opponent takes up to 2.5 s to answer.
  BattleTopBar().ShowEmojiUI("SpriteBase/Emojies/Angry", 3.f, kOpponentSide);
  // A tenth of a second longer than the slowest answer.
  tester.Wait(2.6f);
  BattleTopBar().ShowEmojiUI("SpriteBase/Emojies/Laugh", 3.f, kPlayerSide);
  tester.Wait(0.8f);
});

const GalleryPicture kHit("hud-hit", "a hit, with its number, its word and a special shot", [](Playtester& tester) {
  tester.Run(kPlayersTurn);
  // The shot has to hit: without a damage number the wait runs out and the picture fails.
  tester.Run("fire\n wait-for FloatDamage");
  UiManager::Instance().InGameMenu->AddSpecialShotUI(50, "SPECIAL_SHOT_Seagull Hit!");
  BattleTopBar().RightBarrelIndicatorStatus(true);
  tester.Wait(0.4f);
});

const GalleryPicture kSettings("hud-settings", "the settings during a match", [](Playtester& tester) {
  tester.Run(kPlayersTurn);
  tester.Run("tap _SettingsButton\n wait 1");
});

const GalleryPicture kGiveUp("hud-give-up", "the question before giving up, in German", [](Playtester& tester) {
  tester.Run(kPlayersTurn);
  tester.Run("language-unless-chosen de\n tap _SettingsButton\n tap GiveUpPopupBtn\n wait 1");
});

const GalleryPicture kTimeOut("hud-time-out", "back after too long", [](Playtester& tester) {
  tester.Run(kPlayersTurn);
  // The clock moves while the game is out of focus, so on its return it finds 20 seconds gone.
  tester.Run("lose-focus\n move-date 20 seconds\n regain-focus\n wait 1");
});

const GalleryPicture kBoss(
    "hud-boss", "a boss's card and taunt, the mission card, and the clock running out", [](Playtester& tester) {
      tester.Run(kPlayersTurn);
      // Lets most of the turn pass, so that the clock is running out when the boss's card appears.
      tester.Wait(11.f);
      InGameTopBarComponent& topBar = BattleTopBar();
      topBar.SetBossInfos("Old Inky", 1);
      topBar.SetBossDamage(kOpponentSide, 1000.f, 300.f, 1000.f);
      topBar.Missions().UpdateTrackedMission();
      topBar.Missions().MissionButtonPressed();
      TrashTalkBubble().At(500.f, 60.f).Spawn({.parent = topBar.PanelObj})->Get<TrashTalkPopUp>()->Init(1);
      BattleManager::ShowFloatDamageClanMember({-7.f, -1.5f}, "Barnacle Bo", 48.f, false);
      // Short enough to catch the damage number before it is gone.
      tester.Wait(0.45f);
    });

}  // namespace
}  // namespace driftshot
