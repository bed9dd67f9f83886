#include "effects/scenery/WaterColor.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"

namespace driftshot {
namespace {

constexpr float kBlendSeconds = 0.5f;

/// One layer's way from the colours that it has to the ones that it is given.
struct LayerBlend {
  LayerBlend(std::initializer_list<Ref<SpriteRenderer>> sprites, WaterColor::Colors goal)
      : to(goal.begin(), goal.end()) {
    for (const Ref<SpriteRenderer>& sprite : sprites) from.push_back(sprite->GetColor());
  }
  LayerBlend(std::vector<Color> present, WaterColor::Colors goal)
      : from(std::move(present)), to(goal.begin(), goal.end()) {}

  std::vector<Color> At(float share) const {
    std::vector<Color> colors;
    for (size_t i = 0; i < from.size(); ++i) colors.push_back(Lerp(from[i], to.at(i), share));
    return colors;
  }

  std::vector<Color> from;
  std::vector<Color> to;
};

/// A colour laid over an opaque one.
Color Over(const Color& top, const Color& under) {
  const Color seen = Lerp(under, top, top.a);
  return seen.WithAlpha(1.f);
}

void Tint(const std::vector<Ref<SpriteRenderer>>& sprites, const Color& color) {
  for (const Ref<SpriteRenderer>& sprite : sprites) sprite->SetColor(color);
}

}  // namespace

void WaterColor::OnCreate() {
  for (const Ref<SceneObject>& piece : FrontWaterContainer->Children()) {
    m_FW_base.push_back(piece->Get<SpriteRenderer>());
    m_FW_fade.push_back(piece->Child(0)->Get<SpriteRenderer>());
    m_FW_shine.push_back(piece->Child(1)->Get<SpriteRenderer>());
  }
  for (const Ref<SceneObject>& piece : MidWaterContainer->Children()) {
    m_MW_base.push_back(piece->Get<SpriteRenderer>());
    m_MW_fade.push_back(piece->Child(0)->Get<SpriteRenderer>());
    m_MW_shine.push_back(piece->Child(1)->Get<SpriteRenderer>());
    m_MW_dots.push_back(piece->Child(2)->Get<SpriteRenderer>());
  }
}

void WaterColor::ChangeRawColorTo(Colors color, Colors colorMid, Colors colorBack) {
  Tint(m_FW_base, color[0]);
  Tint(m_FW_fade, color[1]);
  Tint(m_FW_shine, color[2]);
  if (!m_FW_base.empty()) BotWater->SetColor(color[1]);

  Tint(m_MW_base, colorMid[0]);
  Tint(m_MW_fade, colorMid[1]);
  Tint(m_MW_shine, colorMid[2]);
  Tint(m_MW_dots, colorMid[3]);

  // Over the open sea the fade is painted in the colours that it makes on the water, and so hides the sky: the water
  // itself begins only where the fade ends.
  m_Back.assign(colorBack.begin(), colorBack.end());
  BackWater->SetColor(colorBack[0]);
  BackWaterFade->SetGradient(VerticalGradient{.top = Over(colorBack[1], colorBack[0]), .bottom = colorBack[0]});
}

void WaterColor::ChangeColorTo(Colors color, Colors colorMid, Colors colorBack) {
  const LayerBlend front({m_FW_base.at(0), m_FW_fade.at(0), m_FW_shine.at(0)}, color);
  const LayerBlend middle({m_MW_base.at(0), m_MW_fade.at(0), m_MW_shine.at(0), m_MW_dots.at(0)}, colorMid);
  const LayerBlend back(m_Back.empty() ? std::vector<Color>(colorBack.begin(), colorBack.end()) : m_Back, colorBack);
  TweenNumber(this, 0.f, 1.f, kBlendSeconds, [this, front, middle, back](float share) {
    ChangeRawColorTo(front.At(share), middle.At(share), back.At(share));
  }).Late();
}

}  // namespace driftshot
