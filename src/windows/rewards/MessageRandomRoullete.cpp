/*
 * Spins a strip of possible prizes past a needle and stops it on the one already won. `Show` must
 * come before `SetData`, as it stores the action that ends the window. `OpenRandomBox` then fills
 * the strip and puts the prize in a fixed place, and `ShowBox` moves it, presents the prize and
 * hides the window. The outcome is settled before the spin; the strip around it is for show.
 */
#include "windows/rewards/MessageRandomRoullete.hpp"

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/events/Cues.hpp"
#include "core/sound/SoundManager.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "effects/widgets/LootboxSlot.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "windows/rewards/PackItemConverter.hpp"

namespace driftshot {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideFromY = -50.f;
constexpr float kSpinSeconds = 4.f;
constexpr float kHoldSeconds = 2.f;
/// A shorter strip has no slot two thirds of the way along.
constexpr std::size_t kFewestSlots = 3;

// These only fill the strip with things of the box's kind; what is won comes from the box's own
// `Reward`.
std::vector<PackItemsData> CandidatesFor(BoxRewardType box) {
  const GameServiceController& services = Locate::Services();
  switch (box) {
    case BoxRewardType::BoosterBox: return PackItemConverter::ConvertBoosterList(services.GetUserBoosterList());
    case BoxRewardType::SkinBox: return PackItemConverter::ConvertCharacterSkinList(services.GetCharacterSkins());
    case BoxRewardType::WeaponBox: return PackItemConverter::ConvertWeaponSkinList(services.GetWeaponSkins());
    default: return PackItemConverter::PrepareLootboxList();
  }
}

PackItemsData SlotFor(BaseReward& prize) {
  const ItemDataPack pack = prize.GetItemDataPack();
  // A box within a box has no name of its own but that of its kind, which is not meant for players.
  const auto* box = dynamic_cast<const BoxReward*>(&prize);
  const bool isBoosterBox = box && box->Type == BoxRewardType::BoosterBox;
  return {.Icon = pack.Icon,
          .DisplayName = pack.DisplayName,
          .itemOriginalID = isBoosterBox ? "REWARDS_BOOSTERBOX" : pack.ID};
}

}  // namespace

void MessageRandomRoullete::Show(Action onComplete) {
  m_OnHideComplete = std::move(onComplete);
  RaiseCue(this, Cues::OnAchievement_1);
  IgnoreBackKey();
  TweenAlpha(MainInfoGroup, 1.f, kSlideSeconds);
  TweenAnchoredY(MainInfoUI, 0.f, kSlideSeconds).From(kSlideFromY).Eased(Ease::OutBack);
}

void MessageRandomRoullete::SetData(std::shared_ptr<BoxReward> boxReward, Action OnCompleteAnimation) {
  // With nothing to present, the window ends at once and `OnCompleteAnimation` is dropped without
  // being run.
  if (!boxReward || !boxReward->Reward) return RunIfSet(m_OnHideComplete);
  m_ExitRewardAction = std::move(OnCompleteAnimation);
  m_BoxReward = std::move(boxReward);
  OpenRandomBox(*m_BoxReward);
}

void MessageRandomRoullete::OpenRandomBox(const BoxReward& reward) {
  const PackItemsData prize = SlotFor(*reward.Reward);
  std::vector<PackItemsData> strip = CandidatesFor(reward.Type);
  // A short strip is padded with copies of its first entry, or of the prize if there are no
  // candidates at all.
  if (strip.size() < kFewestSlots) strip.resize(kFewestSlots, strip.empty() ? prize : strip.front());

  const int count = static_cast<int>(strip.size());
  // With 12 slots this is 12 - 4 = 8, far enough along for a long spin with slots still to come
  // behind it. With 3 it is 2, the last slot; with 2 it would also be 2, one past the end, hence
  // the padding above.
  const int won = count - count / 3;
  strip = GameTools::PickRandomElements(std::move(strip), count);
  // Written after the random pick, so that the pick cannot move the prize away from `won`.
  strip[won] = prize;
  for (int i = 0; i < count; ++i) {
    const auto slot =
        AddRewardSlot(i, Container->Object(), strip[i].Icon, "", strip[i].DisplayName, strip[i].itemOriginalID);
    if (i == won) m_CorrectWinSlot = slot;
  }
  ShowBox(kSpinSeconds, kHoldSeconds);
}

Ref<RectTransform> MessageRandomRoullete::AddRewardSlot(int, Ref<SceneObject> pivot, Sprite icon,
                                                        std::string_view amount, std::string_view name,
                                                        std::string_view itemID) {
  const Ref<SceneObject> slot = GameManager::Instance().Templates->LootboxSlot.Instantiate({.parent = pivot});
  slot->SetLocalScale(1.f);
  slot->Get<LootboxSlot>()->InitSlot(name, name == "Booster Box" ? "" : amount, std::move(icon), itemID);
  return slot->Get<RectTransform>();
}

void MessageRandomRoullete::ShowBox(float movingTime, float delayAfterComplete) {
  // The slots were only just added, so the layout has to be worked out before a position is read.
  RebuildLayout(*Container);
  // The winning slot's offset from the needle's centre. At 900 to the right, the container moves
  // to local x -900, which counts on its having started at 0.
  const float distance = Center->Object().ToLocal(m_CorrectWinSlot->Object().Position2D()).x;
  // The spin lasts 4 seconds and overshoots a little before it settles, the prize is then held for
  // 2, and `Hide` follows. The ticks run from `OnUpdate` for the length of the sequence.
  Sequence(this)
      .Append(TweenLocalX(Container->Object(), -distance, movingTime).Eased(Ease::OutBack))
      .AppendCallback([this] { PresentPrize(); })
      .AppendInterval(delayAfterComplete)
      .AppendCallback([this] { Hide(m_OnHideComplete, m_ExitRewardAction); })
      .OnUpdate([this] { TickPastSlots(); });
}

void MessageRandomRoullete::TickPastSlots() {
  constexpr float kFlickDegrees = 22.f;
  constexpr float kFlickSeconds = 0.18f;
  const float along = Container->Object().ToLocal(Center->Object().Position2D()).x;
  // Counts slots by the winning one's width: at 900 along with slots 200 wide, 4.5 is cut to slot
  // 4.
  const int slot = static_cast<int>(along / m_CorrectWinSlot->Size().x);
  const int previous = std::exchange(m_SlotUnderNeedle, slot);
  // Sound and flick come only when the needle passes into another slot, not on each update.
  if (slot == previous) return;

  SoundManager::Instance().PlayGivenSound(TickSound);
  // Ends a flick still swinging back, so that two tweens do not pull at the needle at once.
  KillTweens(Needle);
  // The needle flicks the other way when the strip runs back after its overshoot.
  TweenLocalAngle(Needle, 0.f, kFlickSeconds).From(slot > previous ? -kFlickDegrees : kFlickDegrees);
}

void MessageRandomRoullete::PresentPrize() {
  constexpr float kPrizeScale = 1.14f;
  constexpr float kOthersScale = 0.84f;
  constexpr float kSeconds = 0.35f;
  Fanfare->SetActive(true);
  for (const Ref<SceneObject>& slot : Container->Object().Children()) {
    TweenScale(slot, slot->Get<RectTransform>() == m_CorrectWinSlot ? kPrizeScale : kOthersScale, kSeconds)
        .Eased(Ease::OutBack);
  }
}

void MessageRandomRoullete::Hide(Action OnCompleteDestroy, const Action& ExecuteShowReward) {
  // The reward action runs before the window starts to fade, while `OnCompleteDestroy` waits until
  // the slide is over.
  RunIfSet(ExecuteShowReward);
  TweenAlpha(MainInfoGroup, 0.f, kSlideSeconds);
  TweenAnchoredY(MainInfoUI, kSlideFromY, kSlideSeconds).Eased(Ease::OutBack).OnComplete(std::move(OnCompleteDestroy));
}

}  // namespace driftshot
