#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class SpriteRenderer;

/// Paints the three layers of a scene's sea in a world's colours.
class WaterColor : public Component {
 public:
  using Colors = std::span<const Color>;

  /// The front takes base, fade and shine; the middle those and dots; the back takes water and fade.
  void ChangeRawColorTo(Colors color, Colors colorMid, Colors colorBack);
  /// The same, blended from the present colours over half a second.
  void ChangeColorTo(Colors color, Colors colorMid, Colors colorBack);

  /// Each child is a piece: its own sprite is the base, and its children's are the fade and the shine.
  Ref<SceneObject> FrontWaterContainer;
  /// Likewise, with the dots as a third child.
  Ref<SceneObject> MidWaterContainer;
  /// The depths, which take the colour that the front fades to.
  Ref<SpriteRenderer> BotWater;
  Ref<SpriteRenderer> BackWater;
  Ref<SpriteRenderer> BackWaterFade;

 private:
  using Sprites = std::vector<Ref<SpriteRenderer>>;

  void OnCreate() override;

  Sprites m_FW_base, m_FW_fade, m_FW_shine;
  Sprites m_MW_base, m_MW_fade, m_MW_shine, m_MW_dots;
  /// The water and the fade of the back, as last given.
  std::vector<Color> m_Back;
};

}  // namespace driftshot
