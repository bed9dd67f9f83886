#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Body;
class Button;
class GiftDelivery;
class MessageGiftDeliveryAd;
class ParticleSystem;

/// Carries a bag of coins or diamonds across the home screen, and drops at a touch to offer it.
class GiftHolder : public Component, public ContactListener {
 public:
  enum class GiftHolderType { Seagull, Shark };

  /// Asks the game services for a gift, and sets off if there is one.
  void InitGiftHolder();
  void StartMoving();
  void StopMoving();
  void MoveRight() { m_MoveRight = true; }
  void MoveLeft() { m_MoveRight = false; }

  /// Shows or hides it with its bag and its touch area. It goes on moving.
  void ActivateInteractivity(bool status);
  void GiftHolderTouched();
  bool ReturnIfTouched() const { return m_GiftHolderTouched; }
  /// Draws an amount of its currency.
  int ReturnRewardAmount() const;

  // Set by the template
  GiftHolderType GiftHolderTypeOf = GiftHolderType::Seagull;
  float CloudSpeed = 1.5f;
  /// They share a parent.
  Ref<SceneObject> SoftCurrencyBag;
  Ref<SceneObject> HardCurrencyBag;
  /// The seagull flying and falling, or the shark swimming left and right.
  std::array<Ref<SceneObject>, 2> GiftHolderAnimations;
  Ref<ParticleSystem> PS;
  std::vector<AudioClip> HitSounds;
  Ref<Button> m_OpenAdPopupBtn;

  int m_RewardAmount = 0;
  /// Otherwise diamonds.
  bool m_RewardIsGold = true;

 private:
  void OnCreate() override;
  void Update() override;
  void OnTriggerEnter(const Contact& contact) override;

  bool IsSeagull() const { return GiftHolderTypeOf == GiftHolderType::Seagull; }
  void ShowSecondLook(bool second) const;
  void FaceTravel() const;
  void OpenOffer();
  void Claim();

  Ref<Body> m_Rig;
  Ref<GiftDelivery> m_GiftDelivery;
  Ref<MessageGiftDeliveryAd> m_Offer;
  bool m_StartMoving = false;
  bool m_MoveRight = false;
  bool m_GiftHolderTouched = false;
};

}  // namespace driftshot
