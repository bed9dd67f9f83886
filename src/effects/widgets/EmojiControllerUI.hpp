#pragma once

#include "effects/Configured.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot {

class Animator;
class Image;

struct EmojiControllerUISettings {
  /// Answers the triggers "EmojiON" and "EmojiOFF".
  Ref<Animator> m_Anim;
  Ref<Image> EmojiUI;
};

/// A team's speech bubble, whose object is only active while it shows an emoji.
class EmojiControllerUI : public Configured<EmojiControllerUISettings> {
 public:
  using Configured::Configured;

  /// Shows it for `timer` seconds, with `delay` after the time that a person would take to answer.
  /// Ignored while the bubble is up.
  void ShowEmoji(Sprite emoji, float timer, bool delay);
  /// Brings the bubble up.
  void InvokeEmojiSeq();

 private:
  void Update() override;

  float m_ShowEmojiTimer = 0.f;
  float m_Counter = 0.f;
  bool m_DisableController = false;
  float m_DisableCounter = 0.f;
  bool m_EmojiIsPlaying = false;
};

}  // namespace driftshot
