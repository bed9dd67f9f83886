#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kButtonSize{400.f, 128.f};

/// Only a window's frame: these panels are switched on and off by the controls, and not by the popup manager.
Builder FrameOf(const Kit::Window& window, std::string name) { return window.frame.Named(std::move(name)).With<Kit::PopIn>(); }

Builder OptionRow(int row, std::string_view icon, const char* key, const Builder& control) {
  constexpr float kHeight = 120.f;
  return Kit::Panel(std::string(icon), TopBand(kHeight).Shifted(0, -(kHeight + 16.f) * static_cast<float>(row)), Kit::Surface::CreamWell)
      .Children({Kit::Picture("Icon", Left(20, 0).Size(88), Kit::Icon(icon)),
                 Kit::Text("Name", Left(128, 0).Size(280, 70), Loc(key), Kit::Body(44).Left()), control});
}

Builder SettingsPopup() {
  const Kit::Window window("Settings", {.size = {1060, 740}, .title = Loc("INGAME_SETTINGS")});
  const Place slider = Right(-36, 0).Size(460, 96);
  window.body.Children({
      OptionRow(0, "Music", "INGAME_MUSIC", Kit::SliderBar("MusicSlider", slider)),
      OptionRow(1, "Sound", "INGAME_SOUND", Kit::SliderBar("SoundSlider", slider)),
      OptionRow(2, "Vibration", "INGAME_VIBRATION", Kit::SliderSwitch("VibrationSlider", slider.Size(170, 96))),
      Kit::IconTextButton("GiveUpPopupBtn", Bottom(0, 4).Size(460, kButtonSize.y), Tone::Red, Kit::Icon("Flag"), Loc("INGAME_GIVE_UP")),
  });
  window.close->Object().SetName("CloseSettingButton");
  return FrameOf(window, "SettingsPopup");
}

/// A picture over a sentence, with room for buttons below.
void AddNotice(const Kit::Window& window, std::string_view icon, std::string name, const char* key) {
  window.body.Children({
      Kit::Picture("Picture", Top(0, -6).Size(170).Pivot(0.5f, 0.5f), Kit::Icon(icon)).With<Kit::IdleMotion>({.rock = 6.f, .period = 2.f}),
      Kit::Text(std::move(name), Stretch(20, 180, 20, 150), Loc(key), Kit::Body(46)),
  });
}

Builder GiveUpPopup() {
  const Kit::Window window("GiveUp", {.size = {1000, 640}, .title = Loc("INGAME_GIVE_UP"), .ribbon = Tone::Red});
  AddNotice(window, "Flag", "Question", "INGAME_ARE_YOU_SURE");
  window.body.Children({
      Kit::TextButton("GiveUpBtn", Bottom(-215, 4).Size(kButtonSize), Tone::Red, Loc("INGAME_GIVE_UP")),
      Kit::TextButton("ReturnToGameBtn", Bottom(215, 4).Size(kButtonSize), Tone::Green, Loc("INGAME_KEEP_PLAYING")),
  });
  window.close->Object().SetName("CloseGiveUpButton");
  return FrameOf(window, "ExitConfirmPopup").Hidden();
}

}  // namespace

Builder BattleSettingsPanel() {
  return Kit::Box("SettingsPanel").Children({Kit::Backdrop("TapToExitBtn"), SettingsPopup(), GiveUpPopup()}).Hidden();
}

Builder BattleTimeOutPanel() {
  const Kit::Window window("TimeOut", {.size = {1000, 660}, .title = Loc("INGAME_TIME_OUT"), .ribbon = Tone::Red, .closeButton = false});
  AddNotice(window, "Clock", "TimeOutMessage", "INGAME_AWAY_TOO_LONG");
  window.body.Child(Kit::IconTextButton("TimeOutButton", Bottom(0, 4).Size(kButtonSize), Tone::Green, Kit::Icon("Home"), Loc("GENERAL_Ok")));
  return Kit::Box("TimeOutPanel").Children({Kit::Backdrop("Shade", 0.7f), FrameOf(window, "Frame")}).Hidden();
}

}  // namespace driftshot
