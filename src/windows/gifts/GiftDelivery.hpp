#pragma once

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class GiftHolder;

/// Watches over the seagull and the shark that carry gifts across the home screen, and claims what they bring.
/// It sends neither on its way: whoever does so sets `m_IsSeagull` and `m_SequenceStarted`.
class GiftDelivery : public Component {
 public:
  void ActivateInteractivity(bool activateInteract);
  /// Hides the carrier that is on its way.
  void StopMovingProcess();
  /// Is told when a gift would be welcome. No service has any to send.
  void BeginRewardedAdSequence() {}

  void ClaimReward(Action succesCall, Action failCall);
  /// Asks the game services to grant the gift, unless it has asked already.
  void RewardedDeliveryAdSuccess();
  void ResetTriedAndFailed() { m_TriedAndFailed = false; }

  /// Starts the pause that follows a carrier which got away.
  void InitialiseReappearCounter();
  /// Counts this frame towards that pause.
  void ReappearCounter();
  /// True that many times in a hundred.
  static bool GetPercentage(float percent) { return Random::Value() <= percent / 100.f; }

  // Set by the scene
  Ref<GiftHolder> Seagull;
  Ref<GiftHolder> Shark;

  /// A carrier is on its way, and which.
  bool m_SequenceStarted = false;
  bool m_IsSeagull = false;
  bool m_StartReAppearCounter = false;

 private:
  void Update() override;
  GiftHolder& Carrier() const { return m_IsSeagull ? *Seagull : *Shark; }
  bool HasCarrierLeft() const;
  void OnGranted();

  float m_ReappearCounter = 0.f;
  int m_WaitTime = 0;
  bool m_TriedAndFailed = false;

  /// The grant has been asked for.
  bool m_ShowDeliveryAd = false;
  Action m_SuccessCall;
  Action m_FailCall;
};

}  // namespace driftshot
