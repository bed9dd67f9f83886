#pragma once

#include <functional>
#include <vector>

#include "battle/hazards/OfferWindow.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {

class Body;
class ParticleSystem;

/// A crate that floats down between the rafts on a balloon, and rewards the side whose shot hits it first.
///
/// The player is offered its currency, or else a full team attack, and after that a second box.
class MatchMysteryBoxController : public Component, public ContactListener {
 public:
  /// Takes the places of the left raft and the right.
  void Initialize(Vec2 minPos, Vec2 maxPos);

  // Set by the template
  Ref<SceneObject> BlueBalloon;
  Ref<SceneObject> GreenV1Balloon;
  Ref<SceneObject> GreenV2Balloon;
  /// Is never chosen.
  Ref<SceneObject> RedBalloon;
  Ref<ParticleSystem> CollisionParticles;
  std::vector<AudioClip> HitSounds;

  bool m_IsHit = false;
  // What the game services say is in it
  int m_CurrencyBoxRewardAmount = 0;
  bool m_CurrencyBoxRewardIsSC = true;
  /// Opens the window that offers what the box holds, with the usual texts. Set by the template.
  std::function<Ref<OfferWindow>(OfferWindow::GiftDeliveryType type, int amount, bool softCurrency, Action onYes,
                                 Action onNo)>
      OpenOffer;

 private:
  using Offer = OfferWindow::GiftDeliveryType;

  void OnStart() override;
  void Update() override;
  void OnTriggerEnter(const Contact& contact) override;
  void TakeHit(const SceneObject& shot);
  void RewardOpponent();

  void OpenBox();
  bool HoldsCurrency() const { return m_CurrencyBoxRewardAmount > 0; }
  void PrepareRewardPopup(Offer kind);
  void AcceptOffer();
  void OnGranted();
  void OnGrantFailed();
  void OfferSecondBox();
  void ResumePlay();

  Ref<Body> m_Rig;
  Ref<CapsuleCollider> m_CapsuleCollider;
  Ref<SceneObject> m_CurrentBallons;
  Tween m_Descent;
  bool m_FallInWater = false;

  Ref<OfferWindow> m_Message;
  Offer m_CurrentGiftDeliveryType = Offer::MysteryBoxNormal;
  /// Otherwise the offer is a full team attack.
  bool m_RewardIsCurrency = false;
  /// The open offer has been accepted.
  bool m_ShowDeliveryAd = false;
};

}  // namespace driftshot
