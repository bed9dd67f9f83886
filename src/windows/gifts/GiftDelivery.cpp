/*
 * Follows the carrier on its way, hides it once it has left the view, and claims its gift from the
 * game services. Update starts a pause if the carrier got away untouched, and counts it down only
 * while no carrier is on its way. ClaimReward runs apart from that: it stores the two callbacks,
 * then sends a request that ends in one of them.
 */
#include "windows/gifts/GiftDelivery.hpp"

#include "core/ActionQueue.hpp"
#include "core/WhileAlive.hpp"
#include "core/events/Cues.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "engine/render/Camera.hpp"
#include "windows/gifts/GiftHolder.hpp"

namespace driftshot {
namespace {

// In widths and heights of the view.
constexpr float kSideMargin = 0.4f;
constexpr float kSeagullSunkAt = -4.1f;
constexpr float kSharkSunkAt = -2.1f;

constexpr int kShortestPause = 8;
constexpr int kLongestPause = 12;

}  // namespace

void GiftDelivery::ActivateInteractivity(bool activateInteract) {
  for (const Ref<GiftHolder>& carrier : {Seagull, Shark}) carrier->ActivateInteractivity(activateInteract);
}

void GiftDelivery::Update() {
  if (m_SequenceStarted && HasCarrierLeft()) {
    StopMovingProcess();
    // StopMovingProcess leaves m_IsSeagull alone, so Carrier() is still the one that left. A
    // touched carrier starts no pause.
    if (!Carrier().ReturnIfTouched()) InitialiseReappearCounter();
  }
  if (m_StartReAppearCounter && !m_SequenceStarted) ReappearCounter();
}

// The view spans 0 to 1, so a carrier at x = 1.2 is still on its way and one at 1.5 has left.
// Height counts only downwards, and the seagull has to sink further than the shark.
bool GiftDelivery::HasCarrierLeft() const {
  const Vec2 place = Camera::Main()->WorldToViewport(Vec2(Carrier().Object().LocalPosition()));
  return place.x < -kSideMargin || place.x > 1.f + kSideMargin ||
         place.y < (m_IsSeagull ? kSeagullSunkAt : kSharkSunkAt);
}

void GiftDelivery::StopMovingProcess() {
  Carrier().StopMoving();
  Carrier().Object().SetActive(false);
  m_SequenceStarted = false;
}

void GiftDelivery::InitialiseReappearCounter() {
  m_WaitTime = Random::Range(kShortestPause, kLongestPause + 1);
  m_StartReAppearCounter = true;
}

void GiftDelivery::ReappearCounter() {
  m_ReappearCounter += Time::Delta();
  if (m_ReappearCounter < m_WaitTime) return;
  m_StartReAppearCounter = false;
  // The count is cleared here and not when a pause starts, so starting one during another draws a
  // new length but keeps the time already counted.
  m_ReappearCounter = 0.f;
}

void GiftDelivery::ClaimReward(Action succesCall, Action failCall) {
  // Without this reset, a second claim would return early from RewardedDeliveryAdSuccess and leave
  // the wait message up.
  m_ShowDeliveryAd = false;
  m_SuccessCall = std::move(succesCall);
  m_FailCall = std::move(failCall);
  // The wait begins first, because the answer may come at once.
  WaitTransactionController::Instance().StartMessage();
  RewardedDeliveryAdSuccess();
  RaiseCue(this, Cues::OnButtonPressed);
}

void GiftDelivery::RewardedDeliveryAdSuccess() {
  if (std::exchange(m_ShowDeliveryAd, true)) return;
  // OnGranted needs this object, so it goes through WhileAlive. The failure handler carries its
  // own copy of m_FailCall and uses no member.
  Locate::Services().GrantGiftDelivery(WhileAlive(this, &GiftDelivery::OnGranted),
                                       [failed = m_FailCall](const GameServiceError&) {
                                         WaitTransactionController::Instance().StopMessage();
                                         RunIfSet(failed);
                                       });
}

void GiftDelivery::OnGranted() {
  WaitTransactionController::Instance().StopMessage();
  Locate::Services().UpdateUserCurrencies();
  RunIfSet(m_SuccessCall);
}

}  // namespace driftshot
