/*
 * Stages the moments of a battle that chance would otherwise bring, then the home screen's gift
 * carriers and the pyramid mode. Most battle pictures go through InBattle, which starts a battle,
 * waits for the turn and then plays the rest of a script. Where script commands do not reach, the
 * functions change the live battle objects directly. Later pictures in a pair replay the steps of
 * the earlier one and carry on from there.
 */
#include "battle/BattleManager.hpp"
#include "battle/screen/widgets/WindController.hpp"
#include "core/locale/LocaleManager.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Pointer.hpp"
#include "playtest/Playtester.hpp"
#include "playtest/Registry.hpp"
#include "raft/Raft.hpp"
#include "scenes/battle/PyramidScene.hpp"
#include "windows/gifts/GiftDelivery.hpp"
#include "windows/gifts/GiftHolder.hpp"

namespace driftshot {
namespace {

auto InBattle(int matches, std::string script) {
  // Copies its arguments, because the returned function runs long after this call has ended.
  return [=](Playtester& tester) {
    tester.Run("career " + std::to_string(matches) + "\n raft 1 1 2\n battle player 1 1 1\n wait-turn\n" + script);
  };
}

/// Fires and waits for a special shot's line, in whichever language is chosen.
auto CaughtShot(std::string aim, std::string_view lineKey) {
  return [=](Playtester& tester) {
    InBattle(3, "")(tester);
    // Looked up while the picture runs. The kHazards table is built during static initialisation,
    // too early to ask for the chosen language.
    const std::string line = LocaleManager::GetLocaString(lineKey);
    tester.Run("fire " + aim + "\n wait-for \"text:" + line + "\"\n wait 0.2");
  };
}

void ShowSadShark(Playtester& tester) {
  InBattle(4, "")(tester);
  // The raft is emptied before the shark is called, so that it has nothing to bite when it
  // arrives.
  BattleManager::Instance().TeamOf(kOpponentSide).Hull()->DestroyAllRaftPiecesAtHit(100.f, false);
  tester.Run("sharks-next\n fire 45 100\n wait-for SadShark\n wait 0.8");
}

void ShowWind(Playtester& tester) {
  InBattle(11, "")(tester);
  WindController& wind = *FindComponent<WindController>();
  // Leaves a single wind to choose from, which is what lets the loop below end. Its power must
  // match the 15 that the loop waits for.
  wind._WindData = {{WindController::WindDirection::West, 15, 1}};
  while (wind.CurWindPower != 15) wind.ChangeWind();
  tester.Wait(1.f);
}

const GalleryPicture kHazards[] = {
    {"hazard-shark", "a shark leaps across the other raft",
     InBattle(4, "sharks-next\n fire\n wait-for Shark\n wait 1.2")},
    {"hazard-shark-sad", "a shark finds nothing left to bite", ShowSadShark},
    {"hazard-shark-throw", "a shark spits a short shot on", CaughtShot("45 45", "SPECIAL_SHOT_Shark Hit!")},
    {"hazard-seagull", "a seagull knocks a long shot back", CaughtShot("45 80", "SPECIAL_SHOT_Seagull Hit!")},
    {"hazard-barrel", "a shot nears a barrel's balloons",
     InBattle(8, "bring-barrel opponent\n wait 2\n fire-at Balloons\n wait-shot 8.5")},
    {"hazard-barrel-blast", "the barrel comes down",
     InBattle(8, "bring-barrel opponent\n wait 2\n fire-at Balloons\n wait-for DynamiteBlast\n wait 0.2")},
    {"hazard-box", "the mystery box between the rafts", InBattle(4, "bring-box\n tap _ZoomButton\n wait 4")},
    {"hazard-box-offer", "what the box offers",
     InBattle(4, "bring-box\n wait 4\n fire-at MysteryBox\n wait-for GiftOffer\n wait 0.5")},
    {"hazard-wind", "the wind indicator in a gale", ShowWind},
};

/// Nothing in the game sends the carriers off, so this does.
void SendCarriers(Playtester& tester) {
  tester.Run("come-home");
  const GiftDelivery& delivery = *FindComponent<GiftDelivery>();
  // The kind of reward is settled before the loop asks for the amounts and sets the carriers
  // moving.
  delivery.Shark->m_RewardIsGold = false;
  for (const Ref<GiftHolder>& carrier : {delivery.Seagull, delivery.Shark}) {
    carrier->Object().SetActive(true);
    carrier->m_RewardAmount = carrier->ReturnRewardAmount();
    carrier->StartMoving();
  }
  tester.Wait(5.2f);
}

const GalleryPicture kGifts[] = {
    {"gift-carriers", "both carriers of gifts on the home screen", SendCarriers},
    {"gift-offer", "the seagull's gift, caught",
     [](Playtester& tester) {
       SendCarriers(tester);
       // The seagull is in flight, so its touch area is turned into a pixel just before the tap.
       tester.TapAt(PixelOf(*tester.WaitFor("GiftSeagull/TouchArea")));
       tester.Run("wait-for GiftOffer\n wait 0.5");
     }},
};

void AimPyramid(Playtester& tester) {
  tester.Run("career 4\n come-home");
  Service<World>().UnloadScene();
  PyramidScene().Spawn();
  tester.Wait(0.5f);
  tester.Press(tester.Locate("60%,40%"));
  // The pointer stays pressed, which keeps the aim on screen for the first picture. The second one
  // releases it to fire.
  tester.MoveTo(tester.Locate("48%,56%"), 0.8f);
}

const GalleryPicture kPyramid[] = {
    {"pyramid-aim", "the pyramid mode: one drag aims the whole crew", AimPyramid},
    {"pyramid-volley", "its volley comes down",
     [](Playtester& tester) {
       AimPyramid(tester);
       tester.Release();
       tester.Wait(1.45f);
     }},
};

}  // namespace

}  // namespace driftshot
