/*
 * Assembles the parts that several settings windows share: a frame that pops in, rows of an icon,
 * a label and a control, and a notice. `AddSoundOptions` and `AddNotice` put their parts straight
 * into the window's body, while `FrameOf` and `OptionRow` return theirs for the caller to place.
 */
#include "scenes/templates/windows/SettingsParts.hpp"
#include "core/menus/SettingsNames.hpp"

#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/PopIn.hpp"

namespace driftshot {

Builder FrameOf(const Kit::Window& window, std::string name) {
  return window.frame.Named(std::move(name)).With<Kit::PopIn>();
}

Builder OptionRow(int row, std::string_view icon, const char* key, const Builder& control) {
  constexpr float kHeight = 120.f;
  // Rows are 136 apart, their height of 120 plus a gap of 16, and count from 0: row 2 is shifted
  // down by 272.
  return Kit::Panel(std::string(icon), TopBand(kHeight).Shifted(0, -(kHeight + 16.f) * static_cast<float>(row)),
                    Kit::Surface::CreamWell)
      .Children({Kit::Picture("Icon", Left(20, 0).Size(88), Kit::Icon(icon)),
                 Kit::Text("Name", Left(128, 0).Size(280, 70), Loc(key), Kit::Body(44).Left()), control});
}

void AddSoundOptions(const Kit::Window& window) {
  // The switch reuses this place with a width of 170, which keeps its anchor and inset in line
  // with the sliders.
  const Place slider = Right(-36, 0).Size(460, 96);
  window.body.Children({
      OptionRow(0, "Music", "INGAME_MUSIC", Kit::SliderBar(SettingsNames::kMusicSlider, slider)),
      OptionRow(1, "Sound", "INGAME_SOUND", Kit::SliderBar(SettingsNames::kSoundSlider, slider)),
      OptionRow(2, "Vibration", "INGAME_VIBRATION",
                Kit::SliderSwitch(SettingsNames::kVibrationSlider, slider.Size(170, 96))),
  });
}

void AddNotice(const Kit::Window& window, std::string_view icon, std::string name, const char* key) {
  window.body.Children({
      Kit::Picture("Picture", Top(0, -6).Size(170).Pivot(0.5f, 0.5f), Kit::Icon(icon))
          .With<Kit::IdleMotion>({.rock = 6.f, .period = 2.f}),
      Kit::Text(std::move(name), Stretch(20, 180, 20, 150), Loc(key), Kit::Body(46)),
  });
}

}  // namespace driftshot
