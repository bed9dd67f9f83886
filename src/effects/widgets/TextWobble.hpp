#pragma once

#include <vector>

#include "engine/render/Gradient.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Label;
struct GlyphQuad;

/// Keeps the glyphs of the label on its object on the move. Meant for short texts.
class TextWobble : public Component {
 public:
  /// An offset of up to one canvas unit each way.
  static Vec2 Wobble(float time);

 protected:
  void OnStart() override;
  /// Moves the glyph that is drawn `index`th away from where it was set.
  virtual void Disturb(GlyphQuad& quad, int index) const = 0;

  Ref<Label> textMesh;

 private:
  void LateUpdate() override;
};

/// Wobbles each corner of each glyph on its own, like jelly.
class VertexWobble : public TextWobble {
  void Disturb(GlyphQuad& quad, int index) const override;
};

/// Wobbles each character as a whole.
class CharacterWobble : public TextWobble {
  void Disturb(GlyphQuad& quad, int index) const override;
};

/// Wobbles each word of the text that it starts with, and runs a rainbow along it.
class WordWobble : public TextWobble {
 public:
  struct Settings {
    Gradient rainbow;
  };

  WordWobble() = default;
  explicit WordWobble(const Settings& settings) : rainbow(settings.rainbow) {}

  Gradient rainbow;

 private:
  void OnStart() override;
  void Disturb(GlyphQuad& quad, int index) const override;

  std::vector<int> wordIndexes;
  std::vector<int> wordLengths;
};

}  // namespace driftshot
