/*
 * Selects the game's language and binds labels to translation keys. On creation a routine waits
 * for the last phase, then `Init` takes the stored language or the device's. Every selection
 * passes through `SetLocaleLanguage`, which stores it, updates `Localization` and raises the
 * change event. The `SetLocaText` overloads all end in the one that takes a table and a default
 * text, which leaves the label's upkeep to a `LocalizedLabel`.
 */
#include "core/locale/LocaleManager.hpp"

#include <algorithm>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/locale/Localization.hpp"
#include "core/locale/LocalizedLabel.hpp"
#include "engine/host/Device.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {
namespace {

// Saved choices are found under exactly this spelling; with another, `Init` would fall back to the
// device's language.
constexpr std::string_view kLanguageKey = "LocaleLanguge";
constexpr int kNoLanguage = -1;

// Held as a service, so that the static methods reach the event without a `LocaleManager`
// instance.
struct LanguageListeners {
  Event<> changed;
};

}  // namespace

Event<>& LocaleManager::OnLanguageChangedEvent() { return Service<LanguageListeners>().changed; }

void LocaleManager::BeginInitialization(Action afterInit) {
  StartRoutine(InitOnceStarted());
  // Storing this after the start is early enough, since the routine waits before `Init` reads it.
  // An empty action leaves an earlier one in place.
  if (afterInit) m_AfterInitAction = std::move(afterInit);
}

Routine LocaleManager::InitOnceStarted() {
  // A first start wipes the store in its start step, so the choice is made after that.
  co_await LastPhase();
  Init();
}

void LocaleManager::Init() {
  const int stored = Service<KeyValueStore>().GetInt(kLanguageKey, kNoLanguage);
  // `kNoLanguage` fails this check, as does any stored index outside the list.
  if (Localization::IsLanguage(stored)) {
    SetLocaleLanguage(stored);
  } else {
    SetDefaultLocaleLanguage();
  }
  GameManager::Log("FINISHED LOCA INIT");
  RunIfSet(m_AfterInitAction);
}

void LocaleManager::SetDefaultLocaleLanguage() {
  GameManager::Log("SetDefaultLocaleLanguage ");
  const auto spoken = std::ranges::find(kLanguages, Service<Device>().SystemLanguage(), &Language::code);
  // A device set to "tr" finds position 4, Turkish; a code that is not listed gives 0, English.
  // The result is stored too, so later starts no longer ask the device.
  SetLocaleLanguage(static_cast<int>(spoken == kLanguages.end() ? 0 : spoken - kLanguages.begin()));
}

std::string LocaleManager::SetLocaleLanguage(int lang) {
  if (Localization::IsLanguage(lang)) {
    Service<KeyValueStore>().SetInt(kLanguageKey, lang);
    // Must come before the event, because listeners translate again with the current language.
    Service<Localization>().SetCurrentLanguage(lang);
    GameManager::Log("<color=orange>Event </color> - Language Changed to: {}", GetCurrentLanguageName());
    OnLanguageChangedEvent().Invoke();
  }
  return GetCurrentLanguageName();
}

std::string LocaleManager::GetCurrentLanguageName() {
  return std::string(kLanguages[Service<Localization>().CurrentLanguage()].name);
}

void LocaleManager::SetLocaText(Ref<Label> label, std::string_view key, std::string_view defaultText,
                                TextArguments arguments) {
  SetLocaText(kUiTextTable, key, defaultText, label, std::move(arguments));
}

void LocaleManager::SetLocaText(std::string_view key, Ref<Label> label, TextArguments arguments) {
  SetLocaText(kUiTextTable, key, "", label, std::move(arguments));
}

// Two texts before the label mean table and key. A default text for the UI table needs the
// overload that begins with the label.
void LocaleManager::SetLocaText(std::string_view table, std::string_view key, Ref<Label> label,
                                TextArguments arguments) {
  SetLocaText(table, key, "", label, std::move(arguments));
}

void LocaleManager::SetLocaText(std::string_view table, std::string_view key, std::string_view defaultText,
                                Ref<Label> label, TextArguments arguments) {
  if (!label) return;
  LocalizedLabel::Settings text{std::string(key), std::move(arguments), std::string(defaultText), std::string(table)};
  // Reusing the component keeps repeated calls from adding further listeners to the same label.
  if (const auto localized = label->Object().Get<LocalizedLabel>()) return localized->Show(std::move(text));
  label->Object().Add<LocalizedLabel>(std::move(text));
}

std::string LocaleManager::GetLocaString(std::string_view key, std::string_view defaultValue,
                                         const TextArguments& arguments) {
  GameManager::Log("LocaManager -> GetLocaString: key: {} , Default: {}", key, defaultValue);
  return Service<Localization>().TranslateOr(kUiTextTable, key, defaultValue, arguments);
}

void LocaleManager::SetLocaGlobal(Ref<Label> textRef, std::string_view id, std::string_view defaultValue,
                                  TextArguments arguments) {
  if (!textRef) return;
  const Localization::IdTable& ids = Service<Localization>().Ids();
  const auto row = ids.find(id);
  // This text is set plainly and does not follow the language.
  if (row == ids.end()) return textRef->SetText(std::string(defaultValue));
  SetLocaText(textRef, row->second.key, defaultValue,
              row->second.takesArguments ? std::move(arguments) : TextArguments());
}

}  // namespace driftshot
