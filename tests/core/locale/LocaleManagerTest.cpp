/*
 * Checks how the language is chosen, kept and applied to labels. The tests work on the running
 * game's store and LocaleManager, calling Init again to repeat the choice and Restart to see what
 * was kept. Labels are made hidden and read back after a change of language or a key that is not
 * in the table.
 */
#include "core/locale/LocaleManager.hpp"
#include "engine/host/Device.hpp"
#include "scenes/kit/Kit.hpp"
#include "support/GameTest.hpp"

namespace driftshot {
namespace {

class LocaleManagerTest : public GameTest {
 protected:
  // An index into the list of languages, in which 0 is English.
  static constexpr int kGerman = 1;

  static Ref<Label> NewLabel(const Caption& caption = {}) {
    return Kit::Text("Label", Stretch(), caption).Hidden().Spawn()->Get<Label>();
  }
};

TEST_F(LocaleManagerTest, TheDeviceChoosesOnlyWhileNoValidLanguageIsStored) {
  struct Turkish : DeviceDriver {
    std::string SystemLanguage() override { return "tr"; }
  };
  EXPECT_EQ(Store().GetInt("LocaleLanguge", -1), 0);
  Service<Device>().SetDriver(std::make_unique<Turkish>());
  // The stored 0 is a valid choice, so the Turkish device changes nothing.
  LocaleManager::Instance().Init();
  EXPECT_EQ(LocaleManager::GetCurrentLanguageName(), "English");

  // No language has this index, so it does not count as a stored choice.
  Store().SetInt("LocaleLanguge", 12);
  LocaleManager::Instance().Init();
  EXPECT_EQ(LocaleManager::SetLocaleLanguage(7), "Turkish");
  RunFrames();
  Restart();
  EXPECT_EQ(LocaleManager::GetCurrentLanguageName(), "Turkish");
}

TEST_F(LocaleManagerTest, LabelsFollowTheLanguageUntilTheyAreGivenAnotherText) {
  const auto fromTemplate = NewLabel(Loc("GENERAL_Yes"));
  const auto overwritten = NewLabel(Loc("GENERAL_Yes"));
  const auto fromCode = NewLabel();
  // Plain text cuts the label's tie to its key, so the switch to German passes it by.
  overwritten->SetText("42");
  // The argument stays with the label, because the sentence is built anew in German with the same
  // 300.
  LocaleManager::SetLocaGlobal(fromCode, "DealXDamage", "", {300});

  LocaleManager::SetLocaleLanguage(kGerman);
  EXPECT_EQ(fromTemplate->Text(), "Ja");
  EXPECT_EQ(overwritten->Text(), "42");
  EXPECT_EQ(fromCode->Text(), "Verursache 300 Schaden");
}

TEST_F(LocaleManagerTest, WhatHasNoTranslationFallsBack) {
  const auto label = NewLabel();
  // The fallback holds a backslash and an n, which the label shows as a line break. GetLocaString
  // below hands the same text back untouched.
  LocaleManager::SetLocaText(label, "NO_SUCH_KEY", "Two\\nlines");
  EXPECT_EQ(label->Text(), "Two\nlines");
  // With no fallback given, the key itself is shown.
  LocaleManager::SetLocaText("NO_SUCH_KEY", label);
  EXPECT_EQ(label->Text(), "NO_SUCH_KEY");
  LocaleManager::SetLocaGlobal(label, "NO_SUCH_ID", "Plain");
  EXPECT_EQ(label->Text(), "Plain");
  EXPECT_EQ(LocaleManager::GetLocaString("NO_SUCH_KEY", "Two\\nlines"), "Two\\nlines");
}

}  // namespace
}  // namespace driftshot
