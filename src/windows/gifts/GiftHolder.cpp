/*
 * Gets a reward from the game services, carries its bag across the screen and turns a touch into
 * an offer window. The service's answer sets the amount and currency and then starts the motion,
 * which Update keeps up frame by frame until StopMoving. A touch lets the body fall, opens the
 * offer and starts the rewarded-ad counter. Accepting the offer claims through the GiftDelivery
 * found among the parents, which then lets the window pay out or be tried again.
 */
#include "windows/gifts/GiftHolder.hpp"

#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/WhileAlive.hpp"
#include "core/events/Cues.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/rewards/Reward.hpp"
#include "effects/Plunge.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "windows/gifts/GiftDelivery.hpp"
#include "windows/gifts/MessageGiftDeliveryAd.hpp"

namespace driftshot {
namespace {

// How far each tips over once it is caught.
constexpr float kSeagullTilt = 85.f;
constexpr float kSharkTilt = 8.f;
// Share of the remaining angle that is closed per second, so the turn slows as it nears its
// target.
constexpr float kTiltRate = 2.5f;

// All are as likely.
constexpr std::array kCoinAmounts{200, 500, 1000, 2000};
constexpr std::array kDiamondAmounts{2, 5, 8, 10};

}  // namespace

void GiftHolder::OnCreate() {
  m_Rig = Object().Get<Body>();
  m_GiftDelivery = Object().GetInParents<GiftDelivery>();
  if (m_OpenAdPopupBtn) m_OpenAdPopupBtn->onClick.Add(this, &GiftHolder::GiftHolderTouched);
}

void GiftHolder::InitGiftHolder() {
  Locate::Services().OpenGiftDelivery(
      [self = Ref(this)](const Reward& reward) {
        if (!self) return;
        self->m_RewardAmount = reward.Amount;
        self->m_RewardIsGold = reward.CurrencyType == CurrencyType::SC;
        self->StartMoving();
      },
      [](const GameServiceError& error) { GameManager::Log("{}", error.GenerateErrorReport()); });
}

int GiftHolder::ReturnRewardAmount() const {
  // Both tables need the same length, since the conditional must give one array type.
  const auto& amounts = m_RewardIsGold ? kCoinAmounts : kDiamondAmounts;
  return amounts[Random::Index(amounts.size())];
}

void GiftHolder::StartMoving() {
  if (!SoftCurrencyBag || !HardCurrencyBag || !m_OpenAdPopupBtn) return;
  SoftCurrencyBag->SetActive(m_RewardIsGold);
  HardCurrencyBag->SetActive(!m_RewardIsGold);
  m_OpenAdPopupBtn->SetInteractable(true);
  m_GiftHolderTouched = false;
  m_StartMoving = true;
}

void GiftHolder::StopMoving() {
  if (m_Rig) {
    m_Rig->SetVelocity(Vec2(0.f));
    m_Rig->SetType(BodyType::Kinematic);
  }
  if (IsSeagull()) ShowSecondLook(false);
  Object().SetAngle(0.f);
  m_StartMoving = false;
}

void GiftHolder::ActivateInteractivity(bool status) {
  for (const Ref<SceneObject>& look : GiftHolderAnimations) {
    // The renderers are switched, not the objects, whose active state tells which look is in use.
    // The hidden look is included so that it matches when its turn comes.
    look->ForEachInChildren<SpriteRenderer>([=](SpriteRenderer& picture) { picture.SetEnabled(status); },
                                            Inactive::Include);
  }
  m_OpenAdPopupBtn->Object().SetActive(status);
  SoftCurrencyBag->Parent()->SetActive(status);
}

void GiftHolder::Update() {
  if (!m_StartMoving) return;
  const float heading = m_MoveRight ? 1.f : -1.f;
  Object().Translate(Object().Right() * (heading * CloudSpeed * Time::Delta()));
  FaceTravel();
  if (!m_GiftHolderTouched) return;

  const float tilt = -heading * (IsSeagull() ? kSeagullTilt : kSharkTilt);
  const float angle = Object().Angle();
  // DeltaAngle takes the short way round. From 10 towards -85 it gives -95, so a frame of 0.02 s
  // turns by 0.05 of that, to 5.25.
  Object().SetAngle(Lerp(angle, angle + DeltaAngle(angle, tilt), kTiltRate * Time::Delta()));
}

void GiftHolder::FaceTravel() const {
  if (!IsSeagull()) return ShowSecondLook(m_MoveRight);
  for (const Ref<SceneObject>& look : GiftHolderAnimations) look->SetLocalScale(Vec2(m_MoveRight ? 1.f : -1.f, 1.f));
}

void GiftHolder::ShowSecondLook(bool second) const {
  GiftHolderAnimations[0]->SetActive(!second);
  GiftHolderAnimations[1]->SetActive(second);
}

void GiftHolder::GiftHolderTouched() {
  // Blocks a second offer until StartMoving turns the button on again. m_StartMoving stays set, so
  // Update goes on moving it and now tips it too.
  m_OpenAdPopupBtn->SetInteractable(false);
  m_GiftHolderTouched = true;
  if (IsSeagull()) {
    PS->Play();
    ShowSecondLook(true);
  } else {
    Object().ForEachInChildren<ParticleSystem>([](ParticleSystem& wake) { wake.Stop(); });
  }
  m_Rig->SetType(BodyType::Dynamic);
  SoundManager::Instance().PlayRandomSound(HitSounds);

  OpenOffer();
  RaiseCue(this, Cues::OnAchievement_1);
  GameManager::Instance().BeginRewardedAdCounter([delivery = m_GiftDelivery] {
    if (!delivery) return;
    delivery->ResetTriedAndFailed();
    delivery->BeginRewardedAdSequence();
  });
}

void GiftHolder::OpenOffer() {
  // The empty refusal still counts as an action, and so keeps the discard button visible.
  m_Offer = MessageGiftDeliveryAd::Open(MessageGiftDeliveryAd::GiftDeliveryType::SeagullShark, m_RewardAmount,
                                        m_RewardIsGold, WhileAlive(this, &GiftHolder::Claim), [] {});
}

void GiftHolder::Claim() {
  // Each callback holds its own Ref to the accepted window, so a later offer in m_Offer cannot
  // take its place.
  m_GiftDelivery->ClaimReward(
      [offer = m_Offer] {
        if (offer) offer->ShowFlyingCurrencyMain();
      },
      [offer = m_Offer] {
        if (offer) offer->PositiveButton->SetInteractable(true);
      });
}

void GiftHolder::OnTriggerEnter(const Contact& contact) {
  if (!IsSeagull() || contact.other->Object().Tag() != Tags::Water) return;
  Plunge(Object().Position2D());
  Object().SetAngle(0.f);
}

}  // namespace driftshot
