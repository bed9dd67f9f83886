// What greets the player on the main panel: a new world, the daily reward, gifts and guided steps.

#include <fmt/format.h>

#include "battle/Career.hpp"
#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/Locate.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/WorldMapManager.hpp"
#include "data/rewards/BaseReward.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "tutorial/TutorialFocusHelper.hpp"
#include "windows/rewards/MessageRewardedItem.hpp"
#include "windows/rewards/PackItemConverter.hpp"

namespace driftshot {
namespace {

using GiftIcon = MessageRewardPopUpSmall::IconType;

/// What a new player is given after one of the first matches.
struct TutorialGift {
  // Compared for equality with the count of finished matches, so a gift is due only while the
  // count stands at exactly this number.
  int afterMatch;
  // A zero under this key means that the gift is still to be given; ShowRewardAfterTutorial writes
  // 1 there.
  std::string_view givenKey;
  std::string_view itemId;
  GiftIcon icon;
  const char* textKey;
};

constexpr int kGiftAmount = 2;
constexpr TutorialGift kTutorialGifts[] = {
    {1, "RewardAfterTutorial_Raft", "RAFT_PIECE_PLASTIC_BOX_1x1", GiftIcon::RaftPiece,
     "Tutorial_Start the raft building!"},
    {2, "RewardAfterTutorial_Booster", "ROCKET", GiftIcon::Booster, "Tutorial_Equip your boosters!"},
};

// Passed along with a step's id both when the step is looked up and when it is marked complete.
// Were the two to differ, a finished step would come back.
constexpr std::string_view kStepPrefix = "MainMenu_";
constexpr int kRaftStepMatch = 1;
constexpr int kArsenalStepMatch = 2;
constexpr int kMissionsStepMatch = 4;
// Inclusive: AfterTutorial_Init still passes on a count of 5, though only 1, 2 and 4 lead to a
// step.
constexpr int kLastGuidedMatch = 5;
constexpr float kFirstStepDelay = 0.5f;
constexpr float kStepDelay = 0.3f;

const TemplateList& Templates() { return *GameManager::Instance().Templates; }
bool IsStepDone(std::string_view id) { return Locate::Player().TutorialStageCheckComplete(kStepPrefix, id); }

// Runs `next` whether the claim succeeds or fails, so that a service error does not hold up what
// follows. Only success sets m_SpecialGiftClaimed, so after a failure CheckForWelcomeBackGift can
// offer the gift again.
void ClaimWelcomeBackGift(const std::string& id, const Action& next) {
  // Both callbacks keep their own copy of `next`, because the reference passed in may be gone by
  // the time the service answers.
  const auto claimed = [next] {
    GameManager::Instance().m_SpecialGiftClaimed = true;
    RunIfSet(next);
    GameManager::Log("SpecialGift Claimed Successfuly");
  };
  const auto failed = [next](const GameServiceError& error) {
    RunIfSet(next);
    GameManager::Log("<color=red>SpecialGift Failed{} </color>", error.GenerateErrorReport());
  };
  Locate::Services().ClaimAvaliableSpecialGift(id, claimed, failed);
}

}  // namespace

void HomeScreenMainMenuComponent::CheckForWorldMap() {
  StopWindEffect(0.f, 0.f);
  OnSuccessGetWorldMapInfo(WorldMapManager::Instance().WorldMapsInfo());
}

void HomeScreenMainMenuComponent::OnSuccessGetWorldMapInfo(const WorldMapInfo* info) {
  if (!info) return GameManager::Log("NULL WORLD");
  // The status is checked only when the player's statistics are there.
  if (Locate::Services().GetStatistics()) WorldMapManager::Instance().CheckStatus();
}

void HomeScreenMainMenuComponent::OnFailGetWorldMapsInfo() {
  GameManager::Log("GetWorldMap : <color=red>Error Result</color>");
}

// Opens the daily rewards when one is available, but not straight after a battle, and not again
// once m_RewardPanelInitialised is set.
void HomeScreenMainMenuComponent::DailyLoginCheck() {
  const bool afterBattle = LoadSceneManager::Instance().ReturnPreviousScene() == Scenes::PlayerVSAI;
  const bool due = DailyRewardsManager::Instance().ReturnRewardStatus() == DailyRewardStatus::Available;
  if (afterBattle || !due || m_RewardPanelInitialised) return;
  m_RewardPanelInitialised = true;
  OnRewardAvailable();
}

void HomeScreenMainMenuComponent::OnRewardAvailable() {
  if (PanelObj->IsActive()) GoToDailyRewardsPanel();
}

// Gives the gift whose match count is reached and whose key is still 0. At 1 finished match that
// is the raft piece, at 2 the rocket; a second call at the same count finds the key at 1 and
// passes over it.
void HomeScreenMainMenuComponent::CheckForTutorialGift() {
  GameManager::Log("TotalMatchPlayed : {}", Career::FinishedMatches());
  for (const TutorialGift& gift : kTutorialGifts) {
    if (Career::FinishedMatches() != gift.afterMatch || Service<KeyValueStore>().GetInt(gift.givenKey) != 0) continue;
    // The items go into the inventory before the window is queued, so the window only announces
    // them and closing it changes nothing.
    Locate::Services().AddToInventory(gift.itemId, kGiftAmount);
    const auto target = gift.icon == GiftIcon::RaftPiece ? GetCostomizeRaftContainer() : GetArsenalContainer();
    ShowRewardAfterTutorial(gift.givenKey, gift.icon, kGiftAmount, target, gift.textKey);
  }
}

void HomeScreenMainMenuComponent::ShowRewardAfterTutorial(std::string_view pref, GiftIcon type, int amount,
                                                          Ref<RectTransform> rect, const std::string& LocaKey) {
  // Saved together with the gift, so that no way of leaving the window can lose it or repeat it.
  Service<KeyValueStore>().SetInt(pref, 1);
  // The window may open after this call has returned, so the lambda copies what it uses. LocaKey,
  // though taken by reference, is copied as a string too.
  PopUpManager::Instance().ShowQueue([=] {
    const auto window =
        PopUpManager::Instance().Show<MessageRewardPopUpSmall>(Templates().MessageRewardPopUpSmall, {}, false);
    window->SetData(type, amount, rect, Vec2(0.f), {}, LocaKey);
    LocaleManager::SetLocaText("UI Text", LocaKey, window->MessageTextUI);
  });
}

void HomeScreenMainMenuComponent::AfterTutorial_Init() {
  if (Career::FinishedMatches() <= kLastGuidedMatch) AfterTutorialUI(Career::FinishedMatches());
}

// Chooses the guided step by the number of finished matches. The numbers are compared for
// equality, so a count of 3, for example, does nothing.
void HomeScreenMainMenuComponent::AfterTutorialUI(int totalMatchPlayed) {
  if (totalMatchPlayed == kRaftStepMatch) {
    // These two are turned off at this count even if the step is already done, since that is
    // tested only later, in QueueGuidedStep.
    m_ArsenalDressRoomPreviewPanel->Object().SetActive(false);
    UpdateEmptyBoostersNotification(false);
    QueueGuidedStep(
        "RaftEdit",
        [](Action finish) { TutorialFocusHelper::Instance().ShowEditRaftButtonFocus(finish, kFirstStepDelay); },
        [this] { GoToRaftBuildPanel(); });
  } else if (totalMatchPlayed == kArsenalStepMatch && !IsStepDone("ArsenalEdit")) {
    // The branch tests IsStepDone for the sake of this reset: QueueGuidedStep tests it too, but by
    // then a player who had finished the step would have lost the equipped boosters.
    Locate::Player().ResetEquipedBoosters();
    PopulateEquipedBoosters();
    QueueGuidedStep(
        "ArsenalEdit", [](Action finish) { TutorialFocusHelper::Instance().ShowArsenalFocus(finish, kStepDelay); },
        [this] { m_Home.TurnArsenalToggleOn(); });
  } else if (totalMatchPlayed == kMissionsStepMatch) {
    QueueGuidedStep(
        "MissionEnter", [](Action finish) { TutorialFocusHelper::Instance().ShowMissionsFocus(finish, kStepDelay); },
        [this] { GoToMissionsPanel(); });
  }
}

// Queues a step unless it is done or another one is waiting. When its turn comes, `showFocus` is
// handed `finish`, and the step counts as complete only once that is run, so a step broken off
// earlier can be offered again.
void HomeScreenMainMenuComponent::QueueGuidedStep(std::string id, std::function<void(Action)> showFocus, Action next) {
  if (IsStepDone(id) || m_GuidedStepQueued) return;

  // The step is recorded before `next` leaves for another panel, so a check made on the way
  // already finds it done.
  const Action finish = [id, next] {
    Locate::Player().TutorialStageSetComplete(kStepPrefix, id);
    next();
  };
  m_GuidedStepQueued = true;
  PopUpManager::Instance().ShowQueue([this, showFocus, finish] {
    // Lowered before the panel is tested, so the step can be queued again whether or not it is
    // shown now.
    m_GuidedStepQueued = false;
    // With another panel up there is nothing to point at, and the step is queued again on the way back.
    if (!PanelObj->IsActive()) return PopUpManager::Instance().DequeueNext();
    showFocus(finish);
  });
}

// Offers the first gift on the list. With no gift, or one already claimed, OnPassStage runs at
// once; otherwise it is left to the window's two buttons.
void HomeScreenMainMenuComponent::CheckForWelcomeBackGift(const Action& OnPassStage) {
  const std::vector<SpecialGift> gifts = Locate::Services().WelcomeBackSpecialGift();
  if (gifts.empty() || GameManager::Instance().m_SpecialGiftClaimed) return RunIfSet(OnPassStage);

  std::vector<PackItemsData> packs;
  for (const Reward& reward : gifts.front().Rewards) packs.push_back(PackItemConverter::ConvertReward(reward));
  // The id is copied out because `gifts` ends with this call, while the claim runs later from the
  // window.
  const Action claim = [id = gifts.front().Id, OnPassStage] { ClaimWelcomeBackGift(id, OnPassStage); };
  // Next leaves the gift on offer for another day, and the greetings still go on.
  const Action later = [OnPassStage] { RunIfSet(OnPassStage); };
  PopUpManager::Instance().ShowQueue([packs, claim, later] {
    const auto window = PopUpManager::Instance().Show<MessageRewardedItem>(Templates().MessageReward_SpecialGift);
    window->SetLocaKeys("POPUP_WelcomeBack", "GENERAL_Next", "GENERAL_Claim");
    window->SetData(packs, claim, later, false, "Welcome Back!", "Next", "Claim");
  });
}

}  // namespace driftshot
