/*
 * Assembles the battle's canvas from its panels and hands the menu component its canvas group and
 * button sprites.
 */
#include "scenes/templates/battlescreen/BattleScreen.hpp"

#include "battle/screen/InGameMenu.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/effects/WidgetTemplates.hpp"
#include "scenes/templates/results/ResultTemplates.hpp"

namespace driftshot {

Builder BattleScreen() {
  Ref<CanvasGroup> group;
  return Kit::ScreenCanvas("InGameMenu", CanvasOrders::Menu)
      .With<CanvasGroup>()
      .Into(group)
      .Children({BattleTopBarPanel(), BattleControlsPanel(), MatchEndPanel(), NotificationLine()})
      .With<InGameMenu>([&](InGameMenu& menu) {
        // `Into` has filled `group` earlier in the chain, so it has to stay ahead of this
        // callback.
        menu.m_Group = group;
        menu.tempButtonBackground = {Kit::ButtonSprite(Tone::Blue), Kit::ButtonSprite(Tone::Gold)};
      });
}

}  // namespace driftshot
