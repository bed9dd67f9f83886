#pragma once

#include <string>
#include <string_view>

#include "core/locale/StringTable.hpp"
#include "core/singletons/SingletonObj.hpp"

namespace driftshot {

class Label;

/// Chooses the language, and fills labels by key. A label that it has filled follows later changes of language, until
/// it is given another text. A label that is not there is skipped.
class LocaleManager : public SingletonObj<LocaleManager> {
 public:
  enum class LanguagesType { English, German, Spanish, Portuguese, Turkish, French, Italian };

  /// The kinds of mission whose goals are translated.
  enum class MissionType {
    WinXBattles,
    DealXDamage,
    EliminateXEnemies,
    HitXHeadshots,
    SinkXEnemyRafts,
    HitXSharks,
    HitXSeagulls,
    UseXBoosters,
    UseXExplosiveBarrels,
    DestroyXRaftPieces,
    LoseXCrewMember,
    OpenXLootboxes,
  };

  using TriggerLanguageChanged = Event<>;

  /// Raised after every selection, also of the language that was current already.
  static TriggerLanguageChanged& OnLanguageChangedEvent();

  /// Has `Init` run before the next frame is drawn, and then `afterInit`.
  void BeginInitialization(Action afterInit = {});
  /// Selects the stored language, or else the device's.
  void Init();

  static void SetDefaultLocaleLanguage();
  /// Stores and selects a language; an index that is none changes nothing. Answers `GetCurrentLanguageName`.
  static std::string SetLocaleLanguage(int lang);
  /// In English, which makes it the key of the name that players see.
  static std::string GetCurrentLanguageName();

  /// Shows a key's translation; without one, the default text; without that, the key.
  static void SetLocaText(Ref<Label> label, std::string_view key, std::string_view defaultText,
                          TextArguments arguments = {});
  static void SetLocaText(std::string_view table, std::string_view key, std::string_view defaultText, Ref<Label> label,
                          TextArguments arguments = {});
  static void SetLocaText(std::string_view key, Ref<Label> label, TextArguments arguments = {});
  static void SetLocaText(std::string_view table, std::string_view key, Ref<Label> label, TextArguments arguments = {});

  /// The same choice as a text, in which a written "\n" stays as it is.
  static std::string GetLocaString(std::string_view key, std::string_view defaultValue = {},
                                   const TextArguments& arguments = {});

  /// Shows the name of an item, pack, world, currency or kind of mission, or the default text for an id that
  /// assets/data/TextKeys.json does not list. Only missions take the arguments.
  static void SetLocaGlobal(Ref<Label> textRef, std::string_view id, std::string_view defaultValue,
                            TextArguments arguments = {});

 private:
  void OnCreate() override { BeginInitialization(); }
  Routine InitOnceStarted();

  Action m_AfterInitAction;
};

}  // namespace driftshot
