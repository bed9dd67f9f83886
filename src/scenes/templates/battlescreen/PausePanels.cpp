/*
 * Builds the two hidden panels that interrupt a battle: settings with the question before giving
 * up, and the notice after a long absence. Popups start as a `Kit::Window`, get their content in
 * the window's body, and are turned by `FrameOf` into a named frame that joins the panel. The
 * buttons get no handlers here, just names from `SettingsNames` and `ControlsNames` to be found
 * by.
 */
#include "battle/screen/ControlsNames.hpp"
#include "core/menus/SettingsNames.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"
#include "scenes/templates/windows/SettingsParts.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kButtonSize{400.f, 128.f};

Builder SettingsPopup() {
  const Kit::Window window("Settings", {.size = {1060, 740}, .title = Loc("INGAME_SETTINGS")});
  AddSoundOptions(window);
  window.body.Children({
      Kit::IconTextButton(SettingsNames::kGiveUpPopupBtn, Bottom(0, 4).Size(460, kButtonSize.y), Tone::Red,
                          Kit::Icon("Flag"), Loc("INGAME_GIVE_UP")),
  });
  // Both windows of the settings panel have a close button, and separate names tell the two apart.
  window.close->Object().SetName(SettingsNames::kCloseSettingButton);
  return FrameOf(window, SettingsNames::kSettingsPopup);
}

Builder GiveUpPopup() {
  const Kit::Window window("GiveUp", {.size = {1000, 640}, .title = Loc("INGAME_GIVE_UP"), .ribbon = Tone::Red});
  AddNotice(window, "Flag", "Question", "INGAME_ARE_YOU_SURE");
  // The centres are 430 apart and the buttons 400 wide, which leaves 30 between them.
  window.body.Children({
      Kit::TextButton(SettingsNames::kGiveUpBtn, Bottom(-215, 4).Size(kButtonSize), Tone::Red, Loc("INGAME_GIVE_UP")),
      Kit::TextButton(SettingsNames::kReturnToGameBtn, Bottom(215, 4).Size(kButtonSize), Tone::Green,
                      Loc("INGAME_KEEP_PLAYING")),
  });
  window.close->Object().SetName(SettingsNames::kCloseGiveUpButton);
  // Hidden on its own account, so showing the settings panel brings up the settings without the
  // question.
  return FrameOf(window, SettingsNames::kExitConfirmPopup).Hidden();
}

}  // namespace

// The backdrop comes first and therefore lies behind both popups; a tap beside them lands on it.
Builder BattleSettingsPanel() {
  return Kit::Box(SettingsNames::kMatchPanel)
      .Children({Kit::Backdrop(SettingsNames::kTapToExitBtn), SettingsPopup(), GiveUpPopup()})
      .Hidden();
}

Builder BattleTimeOutPanel() {
  // Built without a close button, so `window.close` is not to be used here, unlike in the popups
  // above.
  const Kit::Window window(
      "TimeOut", {.size = {1000, 660}, .title = Loc("INGAME_TIME_OUT"), .ribbon = Tone::Red, .closeButton = false});
  AddNotice(window, "Clock", "TimeOutMessage", "INGAME_AWAY_TOO_LONG");
  window.body.Child(Kit::IconTextButton(ControlsNames::kTimeOutButton, Bottom(0, 4).Size(kButtonSize), Tone::Green,
                                        Kit::Icon("Home"), Loc("GENERAL_Ok")));
  return Kit::Box(ControlsNames::kTimeOutPanel)
      .Children({Kit::Backdrop("Shade", 0.7f), FrameOf(window, "Frame")})
      .Hidden();
}

}  // namespace driftshot
