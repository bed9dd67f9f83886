/*
 * Lets the opponent answer with an emoji, at a chance drawn afresh on each call. A copy of the
 * player's emoji goes through the battle manager, while the sad and angry ones are put straight on
 * the top bar.
 */
#include "battle/OpponentEmoji.hpp"

#include "battle/BattleManager.hpp"
#include "battle/screen/InGameMenu.hpp"
#include "battle/screen/InGameTopBarComponent.hpp"
#include "core/menus/UiManager.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Sprite.hpp"

namespace driftshot::Calculations::GetCalc {

namespace {

constexpr float kCopyEmojiPercent = 30.f;
constexpr float kSadPercent = 30.f;
constexpr float kAngryPercent = 50.f;

// Draws a number from 0 to 100, so 30 passes about three times in ten.
bool Happens(float percent) { return Random::Range(0.f, 100.f) <= percent; }

void ShowOpponentEmoji(const Sprite& emoji) {
  constexpr float kSeconds = 2.f;
  constexpr int kOpponentTeam = 1;
  UiManager::Instance().InGameMenu->m_InGameTopBarComponent->ShowEmojiUI(emoji, kSeconds, kOpponentTeam);
}

}  // namespace

void AiCopyPlayerEmoji(const Sprite& sprite) {
  if (Happens(kCopyEmojiPercent)) BattleManager::Instance().AiUsePlayerEmoji(sprite);
}

void AiSadEmoji() {
  if (Happens(kSadPercent)) ShowOpponentEmoji("SpriteBase/Emojies/Sad1");
}

void AiAngryEmoji() {
  if (Happens(kAngryPercent)) ShowOpponentEmoji("SpriteBase/Emojies/Angry");
}

}  // namespace driftshot::Calculations::GetCalc
