/*
 * Moves a label's glyphs about each frame. The base class restores the layout and hands each quad
 * to Disturb, where the subclasses choose what moves together by the time offset that they pass to
 * Wobble: a corner, a character or a word.
 */
#include "effects/widgets/TextWobble.hpp"

#include <algorithm>

#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

void Shift(GlyphQuad& quad, Vec2 offset) {
  for (Vec2& corner : quad.corners) corner += offset;
}

}  // namespace

Vec2 TextWobble::Wobble(float time) {
  constexpr Vec2 kPace{3.3f, 2.5f};
  // Each axis stays within -1 and 1, and the unequal paces keep the path from being a plain
  // circle.
  return {std::sin(kPace.x * time), std::cos(kPace.y * time)};
}

void TextWobble::OnStart() { textMesh = Object().Get<Label>(); }

void TextWobble::LateUpdate() {
  TextLayout& layout = textMesh->Layout();
  // Without this the offsets would add up from frame to frame and the text would drift apart.
  layout.ResetQuads();
  int index = 0;
  for (GlyphQuad& quad : layout.Quads()) Disturb(quad, index++);
}

void VertexWobble::Disturb(GlyphQuad& quad, int index) const {
  auto vertex = index * std::ssize(quad.corners);
  for (Vec2& corner : quad.corners) corner += Wobble(Time::Now() + vertex++);
}

void CharacterWobble::Disturb(GlyphQuad& quad, int) const { Shift(quad, Wobble(Time::Now() + quad.character)); }

void WordWobble::OnStart() {
  TextWobble::OnStart();
  const auto characters = textMesh->Layout().Characters();
  const int count = static_cast<int>(characters.size());
  // Splits at spaces: "ab cd" gives the starts 0 and 3, and the lengths 2 and 2. This is done
  // once, for the text present at the start.
  wordIndexes = {0};
  for (int i = 0; i < count; ++i) {
    if (characters[i].code != U' ') continue;
    wordLengths.push_back(i - wordIndexes.back());
    wordIndexes.push_back(i + 1);
  }
  wordLengths.push_back(count - wordIndexes.back());
}

void WordWobble::Disturb(GlyphQuad& quad, int) const {
  constexpr float kRainbowsPerUnit = 0.001f;
  // Finds the last word that starts at or before the character: with starts 0 and 3, character 4
  // is in word 1.
  const auto word = std::ranges::upper_bound(wordIndexes, quad.character) - wordIndexes.begin() - 1;
  // The space after a word belongs to none and is left alone.
  if (quad.character >= wordIndexes[word] + wordLengths[word]) return;

  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    // Colours come from the corners before the shift, so the wobble does not disturb them. A
    // corner 100 units further right is a tenth of the rainbow ahead.
    quad.colors[i] = rainbow.Evaluate(Repeat(Time::Now() + quad.corners[i].x * kRainbowsPerUnit, 1.f));
  }
  Shift(quad, Wobble(Time::Now() + word));
}

}  // namespace driftshot
