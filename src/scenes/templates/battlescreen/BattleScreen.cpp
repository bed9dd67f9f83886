#include "scenes/templates/battlescreen/BattleScreen.hpp"

#include "battle/screen/InGameMenu.hpp"
#include "scenes/common/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"

namespace driftshot {

Builder BarGloss(float height) {
  const float thickness = height * 0.13f;
  return Kit::Capsule("Gloss", TopBand(thickness, height * 0.5f).Shifted(0, -height * 0.26f), "Kit/Shape/Rounded",
                      thickness)
      .Edit<Image>([](Image& image) { image.SetAlpha(0.3f); });
}

Builder BattleScreen() {
  Ref<CanvasGroup> group;
  return Kit::ScreenCanvas("InGameMenu", CanvasOrders::Menu)
      .With<CanvasGroup>()
      .Into(group)
      .Children({BattleTopBarPanel(), BattleControlsPanel(), NotificationLine()})
      .With<InGameMenu>([&](InGameMenu& menu) {
        menu.m_Group = group;
        menu.tempButtonBackground = {Kit::ButtonSprite(Tone::Blue), Kit::ButtonSprite(Tone::Gold)};
      });
}

}  // namespace driftshot
