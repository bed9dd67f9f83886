/*
 * Runs the bubble through two timed stages in Update: it counts seconds until the emoji's time is
 * up, then waits out the closing before it deactivates the object. InvokeEmojiSeq resets both
 * counters, so each showing starts afresh.
 */
#include "effects/widgets/EmojiControllerUI.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {
namespace {

constexpr float kQuickestAnswer = 1.5f;
constexpr float kSlowestAnswer = 2.5f;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void EmojiControllerUI::ShowEmoji(Sprite emoji, float timer, bool delay) {
  if (m_EmojiIsPlaying) return;
  EmojiUI->SetSprite(std::move(emoji));
  m_ShowEmojiTimer = timer;
  if (!delay) return InvokeEmojiSeq();
  After(Random::Range(kQuickestAnswer, kSlowestAnswer), [this] { InvokeEmojiSeq(); });
}

void EmojiControllerUI::InvokeEmojiSeq() {
  Object().SetActive(true);
  m_EmojiIsPlaying = true;
  m_Counter = m_DisableCounter = 0.f;
  m_DisableController = false;
  m_Anim->SetTrigger("EmojiON");
}

void EmojiControllerUI::Update() {
  if (!m_EmojiIsPlaying) return;
  if (!m_DisableController) {
    m_Counter += Time::Delta();
    m_DisableController = m_Counter >= m_ShowEmojiTimer;
    if (m_DisableController) m_Anim->SetTrigger("EmojiOFF");
    return;
  }
  // This counter is a share, not seconds: a frame of 0.1 s adds 0.2, and at 1 the closing is over.
  m_DisableCounter += Time::Delta() / kClosingSeconds;
  if (m_DisableCounter < 1.f) return;
  m_EmojiIsPlaying = false;
  Object().SetActive(false);
}

}  // namespace driftshot
