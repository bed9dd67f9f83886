/*
 * Floats a box down between the rafts and turns the first shot that hits it into a reward. If the
 * opponent hit it, its team attack is filled up and the box drops into the water. If the player
 * did, a chain of offers begins: currency or a team attack, then perhaps a second box, and a
 * closing message once that is granted. The currency reward is asked for in advance, and
 * `ResumePlay` ends the player's chain by releasing the input and removing the box.
 */
#include "battle/hazards/MatchMysteryBoxController.hpp"

#include <fmt/format.h>

#include "battle/BattleManager.hpp"
#include "battle/Career.hpp"
#include "battle/screen/InGameControlsComponent.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/WhileAlive.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/weapons/Projectile.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/rewards/Reward.hpp"
#include "effects/Plunge.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"

namespace driftshot {
namespace {

constexpr float kDistanceFromRafts = 6.5f;
constexpr float kEntryY = 15.f;
constexpr float kLowestRest = 5.f;
constexpr float kHighestRest = 8.f;
constexpr float kDescentSeconds = 4.f;
/// In heights of the view, from its lower edge.
constexpr float kSunkAt = -4.1f;

/// Makes up for a box that the opponent took.
constexpr float kChanceAfterLoss = 0.3f;
// With fewer matches or less charge than this, the player is offered the team attack.
constexpr int kMatchesForCurrency = 2;
constexpr double kChargeForCurrency = 0.2;

}  // namespace

void MatchMysteryBoxController::Initialize(Vec2 minPos, Vec2 maxPos) {
  const std::array balloons{BlueBalloon, GreenV1Balloon, GreenV2Balloon, RedBalloon};
  m_CurrentBallons = balloons[Random::Index(balloons.size() - 1)];
  // One balloon alone stays visible, so hiding `m_CurrentBallons` is enough when the box is hit.
  for (const Ref<SceneObject>& balloon : balloons) balloon->SetActive(balloon == m_CurrentBallons);

  // Each end is moved inwards by the same margin. Between rafts at -15 and 15 the box can appear
  // from -8.5 to 8.5.
  const float minX = minPos.x + kDistanceFromRafts;
  const float maxX = maxPos.x - kDistanceFromRafts;
  GameManager::Log("minx: {} maxX: {}", minX, maxX);
  Object().SetPosition(Vec2(Random::Range(minX, maxX), kEntryY));
  // With `minPos.y` at 0 the box comes down from 15 to somewhere between 5 and 8.
  const float restY = minPos.y + Random::Range(kLowestRest, kHighestRest);
  m_Descent = TweenY(Object(), restY, kDescentSeconds).Eased(Ease::OutSine);
}

void MatchMysteryBoxController::OnStart() {
  m_Rig = Object().Get<Body>();
  m_CapsuleCollider = Object().Get<CapsuleCollider>();
  // Asked for at the start, so that the amount can be there by the time the box is hit.
  OpenBox();
}

void MatchMysteryBoxController::Update() {
  if (!m_FallInWater || Camera::Main()->WorldToViewport(Object().Position2D()).y >= kSunkAt) return;
  // Cleared so that the destruction is requested only once.
  m_FallInWater = false;
  Object().Destroy();
}

void MatchMysteryBoxController::OnTriggerEnter(const Contact& contact) {
  const SceneObject& other = contact.other->Object();
  // Later shots are ignored. The water is tested separately, since a box may reach it whether or
  // not it was hit.
  if (other.Get<Projectile>() && !m_IsHit) TakeHit(other);
  if (other.Tag() != Tags::Water) return;

  Plunge(contact.other->ClosestPoint(Object().Position2D()));
  Object().SetAngle(0.f);
  m_FallInWater = true;
}

void MatchMysteryBoxController::TakeHit(const SceneObject& shot) {
  GameManager::Log("MYSTERY GOT HIT {}", shot.Name());
  BattleManager& battle = BattleManager::Instance();
  battle.BlockInputOnCurrentProjectile(true);
  m_IsHit = true;
  CollisionParticles->Play();
  SoundManager::Instance().PlayRandomSound(HitSounds);
  m_CurrentBallons->SetActive(false);
  // The opponent gets no offer, so its reward is settled here and now.
  if (!battle.IsPlayersTurn()) return RewardOpponent();

  // Currency needs all three: five finished matches with a charge of 0.1 still lead to the team
  // attack, while two matches with 0.2 are enough if the box holds currency.
  m_RewardIsCurrency = HoldsCurrency() && Career::FinishedMatches() >= kMatchesForCurrency &&
                       GameManager::Instance().GetSpecialShotFillAmount() >= kChargeForCurrency;
  PrepareRewardPopup(m_RewardIsCurrency ? Offer::MysteryBoxNormal : Offer::MysteryBoxTopUp);
}

void MatchMysteryBoxController::RewardOpponent() {
  // The descent would go on setting the height and work against the fall that starts on the next
  // line.
  m_Descent.Kill();
  m_Rig->SetType(BodyType::Dynamic);
  Locate::Player().UserVars.NextMatchMysteryBoxChance = kChanceAfterLoss;
  BattleManager::Instance().FillUpAITeamAttack();
}

void MatchMysteryBoxController::OpenBox() {
  // The answer may arrive after the box has been destroyed, so the callback checks its reference
  // before it writes.
  Locate::Services().OpenMysteryBox([self = Ref(this)](const Reward& reward) {
    if (!self) return;
    self->m_CurrencyBoxRewardAmount = reward.Amount;
    self->m_CurrencyBoxRewardIsSC = reward.CurrencyType == CurrencyType::SC;
  });
}

void MatchMysteryBoxController::PrepareRewardPopup(Offer kind) {
  m_CurrentGiftDeliveryType = kind;
  // Every new offer can be accepted once, even if the one before it was already taken.
  m_ShowDeliveryAd = false;

  const Action resume = WhileAlive(this, &MatchMysteryBoxController::ResumePlay);
  // The closing message has nothing left to grant, so accepting and declining both resume play.
  const Action accept =
      kind == Offer::MysteryBoxEnd ? resume : WhileAlive(this, &MatchMysteryBoxController::AcceptOffer);
  m_Message = OpenOffer(kind, m_CurrencyBoxRewardAmount, m_CurrencyBoxRewardIsSC, accept, resume);
}

// There is no video to watch first, so `InMatchAd` never has to be set.
void MatchMysteryBoxController::AcceptOffer() {
  // Repeated presses do nothing until the grant fails or another offer is opened.
  if (std::exchange(m_ShowDeliveryAd, true)) return;
  if (m_RewardIsCurrency) {
    const Action failed = WhileAlive(this, &MatchMysteryBoxController::OnGrantFailed);
    // The offer stays open while the grant is under way; `OnGranted` or `OnGrantFailed` carries on
    // from here.
    return Locate::Services().GrantMysteryBox(WhileAlive(this, &MatchMysteryBoxController::OnGranted),
                                              [failed](const GameServiceError&) { failed(); });
  }
  BattleControls().UpdateSpecialAttackBar(true, true);
  m_Message->OnComplete();
  OfferSecondBox();
}

void MatchMysteryBoxController::OnGranted() {
  // The kind of the current offer tells which box was granted, so it must be read before
  // `PrepareRewardPopup` replaces it.
  if (m_CurrentGiftDeliveryType == Offer::MysteryBoxSecond) {
    m_Message->OnComplete();
    PrepareRewardPopup(Offer::MysteryBoxEnd);
  } else {
    // Requests the second box's reward while the first one's currency is still flying, because
    // `OfferSecondBox` needs it next.
    OpenBox();
    m_Message->ShowFlyingCurrencyMatch(WhileAlive(this, &MatchMysteryBoxController::OfferSecondBox));
  }
  Locate::Services().UpdateUserCurrencies();
}

void MatchMysteryBoxController::OnGrantFailed() {
  // The flag and the button are both reset; with only one of them the player could not try again.
  m_ShowDeliveryAd = false;
  if (m_Message) m_Message->PositiveButton->SetInteractable(true);
}

void MatchMysteryBoxController::OfferSecondBox() {
  if (!HoldsCurrency()) return ResumePlay();
  // The second box is granted as currency even if the first gave the team attack, so `AcceptOffer`
  // must take the other branch.
  m_RewardIsCurrency = true;
  PrepareRewardPopup(Offer::MysteryBoxSecond);
}

void MatchMysteryBoxController::ResumePlay() {
  BattleManager& battle = BattleManager::Instance();
  // Gives back normal speed and input before the box goes, as nothing else in this chain does it.
  Time::SetScale(1.f);
  battle.SetInMatchAd(false);
  battle.BlockInputOnCurrentProjectile(false);
  // The burst has been standing still behind the offer, and plays out in the box's place.
  CollisionParticles->Object().SetParent(nullptr);
  Object().Destroy();
}

}  // namespace driftshot
