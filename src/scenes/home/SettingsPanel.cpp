/*
 * Builds the settings window and the three pages that open over it: privacy policy, terms and the
 * exit question. All four start from Page, which makes a kit window, lowers it and names its close
 * button, and they end in FrameOf, which gives the page its lookup name. Just the quit button gets
 * its action here; the other buttons are given names by which code can find them.
 */
#include "core/GameManager.hpp"
#include "core/menus/SettingsNames.hpp"
#include "home/HomeScreenMenu.hpp"
#include "home/settings/HomeScreenSettingsPanelComponent.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/windows/SettingsParts.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kButtonSize{380.f, 124.f};

/// Low enough to keep clear of the top bar.
Kit::Window Page(Vec2 size, const char* titleKey, Tone ribbon, std::string closeName) {
  // The close button is used right away, so the window must be made with one, unlike the ranking
  // window, which turns it off. It needs a name per page because the pages share a parent and
  // would otherwise have close buttons that can't be told apart.
  const Kit::Window page("Page", {.size = size, .title = Loc(titleKey), .ribbon = ribbon});
  page.frame.Get<RectTransform>()->SetAnchoredPosition({0.f, -76.f});
  page.close->Object().SetName(std::move(closeName));
  return page;
}

Builder SettingsPage() {
  const Kit::Window page = Page({1180, 880}, "HOME_Settings", Tone::Blue, SettingsNames::kCloseSettingButton);
  const Place footButton = Sized(340, 108);
  // A short ribbon keeps clear of the player's card.
  page.frame.Part("Ribbon").Edit<RectTransform>([](RectTransform& it) { it.SetSizeDelta({640.f, it.SizeDelta().y}); });
  AddSoundOptions(page);
  // The button row is raised by 52 to leave room for the info text, whose band is 44 high, with 8
  // units between them.
  page.body.Children({
      OptionRow(
          3, "Language", "GENERAL_Language",
          Kit::TextButton(SettingsNames::kLanguageButton, Right(-24, 0).Size(400, 102), Tone::Purple, Loc("English"))
              .Rename("Text", SettingsNames::kLanguageLabel)),
      Kit::Row("Buttons", BottomBand(108).Shifted(0, 52), 18.f)
          .Children({
              Kit::TextButton(SettingsNames::kPrivacyPolicyButton, footButton, Tone::Blue, Loc("SETTINGS_Privacy")),
              Kit::TextButton(SettingsNames::kTermsAndConditionsButton, footButton, Tone::Blue, Loc("SETTINGS_Terms")),
              Kit::TextButton(SettingsNames::kLogInButton, footButton, Tone::Green, Loc("SETTINGS_LogIn")),
              Kit::TextButton(SettingsNames::kGiveUpPopupBtn, footButton, Tone::Red, Loc("GENERAL_EXITGAME")),
          }),
      Kit::Text(SettingsNames::kInfoText, BottomBand(44), "", Kit::Body(28).Tinted(Palette::Muted)),
  });
  return FrameOf(page, SettingsNames::kSettingsPopup);
}

Builder SmallPrint(std::string name, std::string closeName, const char* titleKey, const char* textKey) {
  // Both legal pages have the same layout and differ only in names and text keys. They start
  // hidden and lie over the settings page once shown.
  const Kit::Window page = Page({1280, 760}, titleKey, Tone::Purple, std::move(closeName));
  page.body.Child(Kit::Panel("Sheet", Stretch(), Kit::Surface::CreamWell)
                      .Child(Kit::Text("Text", Stretch(48, 30), Loc(textKey), Kit::Body(38).Left())));
  return FrameOf(page, std::move(name)).Hidden();
}

// Closing comes first, so that whatever the panel does on closing is done before the game begins
// to quit. The menu is looked up at the click and not while building, so the panel can be built
// before a home menu exists; by the time of the click its settings component must be set.
void SaveAndQuit() {
  HomeScreenMenu::Current().m_HomeScreenSettingsPanelComponent->CloseSettingsPanel();
  GameManager::Instance().QuitGame();
}

Builder ExitPage() {
  const Kit::Window page = Page({1000, 640}, "GENERAL_EXITGAME", Tone::Red, SettingsNames::kCloseGiveUpButton);
  page.title->Object().SetName("ExitConfirmPopUpTitleText");
  AddNotice(page, "Exit", "ExitConfirmPopUpText", "SETTINGS_ExitQuestion");
  // The buttons are 380 wide and centred 205 to either side, so their inner edges are 205 - 190 =
  // 15 from the middle and 30 apart.
  page.body.Children({
      Kit::TextButton(SettingsNames::kReturnToGameBtn, Bottom(205, 0).Size(kButtonSize), Tone::Green,
                      Loc("INGAME_KEEP_PLAYING")),
      Kit::TextButton("QuitButton", Bottom(-205, 0).Size(kButtonSize), Tone::Red, Loc("GENERAL_EXITGAME"))
          .Edit<Button>([](Button& button) { button.onClick.Add(SaveAndQuit); }),
  });
  return FrameOf(page, SettingsNames::kExitConfirmPopup).Hidden();
}

}  // namespace

// The backdrop comes first so that a tap on a page doesn't reach it, and the hidden pages come
// after the settings page so that they open on top. The box itself is not hidden here, only those
// three pages are.
Builder SettingsPanel() {
  return Kit::Box(SettingsNames::kHomePanel)
      .With<CanvasGroup>()
      .Children({
          Kit::Backdrop(SettingsNames::kTapToExitBtn),
          SettingsPage(),
          SmallPrint(SettingsNames::kPrivacyPolicy, SettingsNames::kClosePrivacyPolicyButton, "SETTINGS_Privacy",
                     "SETTINGS_PrivacyText"),
          SmallPrint(SettingsNames::kTermsAndConditions, SettingsNames::kCloseTermsButton, "SETTINGS_Terms",
                     "SETTINGS_TermsText"),
          ExitPage(),
      });
}

}  // namespace driftshot
