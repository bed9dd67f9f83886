#pragma once

namespace driftshot {

class Sprite;

inline namespace Calculations {
namespace GetCalc {

// The opponent's feelings, each of which it only shows now and then

void AiCopyPlayerEmoji(const Sprite& sprite);
void AiSadEmoji();
void AiAngryEmoji();

}  // namespace GetCalc
}  // namespace Calculations

}  // namespace driftshot
