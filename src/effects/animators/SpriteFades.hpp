#pragma once

#include <vector>

#include "effects/Configured.hpp"

namespace driftshot {

class Image;
class SpriteRenderer;
class WorldText;

struct BlinkSpriteSettings {
  float minAlpha = 0.f;
  float maxAlpha = 0.f;
  /// Fades, in or out, a second.
  float speed = 0.f;
};

/// Pulses the alpha of the sprite on its object.
class BlinkSprite : public Configured<BlinkSpriteSettings> {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void Update() override;

  Ref<SpriteRenderer> sRender;
  Color color;
};

/// Something that fades along with a `SpriteFade`: the first of the three that is set.
struct FadeChain {
  Ref<WorldText> ChainTextMesh;
  Ref<SpriteRenderer> ChainSprite;
  Ref<Image> ChainImage;
  /// Its colour when the fade began.
  Color ChainColor;
};

struct SpriteFadeSettings {
  enum class FadeAction {
    /// From opaque to gone.
    FadeOn,
    /// From gone to opaque.
    FadeOff,
  };

  bool StartOnStart = false;
  bool DestroyScriptOnEnd = false;
  /// Destroys the topmost object above it.
  bool DestroyRootOnEnd = false;
  FadeAction _FadeAction = FadeAction::FadeOn;
  /// Alpha a second.
  float FadeSpeed = 0.f;
  std::vector<FadeChain> _FadeChain;
};

/// Fades the sprite on its object, and whatever is chained to it.
class SpriteFade : public Configured<SpriteFadeSettings> {
 public:
  using Configured::Configured;

  void BeginSpriteFade();
  void BeginSpriteFade(FadeAction action);

 private:
  void OnStart() override;
  void Update() override;
  float EndAlpha() const { return _FadeAction == FadeAction::FadeOn ? 0.f : 1.f; }

  Ref<SpriteRenderer> m_Sprite;
  Color m_FadeColor;
  bool m_Fade = false;
};

}  // namespace driftshot
