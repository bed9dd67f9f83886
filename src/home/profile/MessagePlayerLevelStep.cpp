/*
 * Builds the ladder of levels while its panel is hidden, then fades the panel in and turns to the
 * player's level. `OnCreate` finds the widgets by name and must run before `SetData`, which
 * creates the rows and starts the timed sequence. Both the highlighted row and the page come from
 * `PlayerLvl`.
 */
#include "home/profile/MessagePlayerLevelStep.hpp"

#include <fmt/format.h>

#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/menus/WidgetTools.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollSnap.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/profile/LevelStepNames.hpp"
#include "home/profile/PlayerProfileData.hpp"

namespace driftshot {
namespace {

constexpr float kJumpDelay = 0.5f;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void LevelStepUiItem::ItemIsLevel(bool active) {
  ActiveLevel->SetActive(active);
  PassiveLevel->SetActive(!active);
  LevelName->SetColor(active ? LevelTitleTextActive : LevelTitleTextPassive);
  ScoreValue->SetColor(active ? LevelValueTextActive : LevelValueTextPassive);
}

void LevelStepUiItem::SetLocaForLevels(int level) {
  // Level 3 uses the key "LEVEL_3". The label's current text is passed along, so the plain name
  // must be set before this is called.
  LocaleManager::SetLocaText(LevelName, fmt::format("LEVEL_{}", level), std::string(LevelName->Text()));
}

void MessagePlayerLevelStep::OnCreate() {
  m_LevelStepScrollSnap = FindWidget<ScrollSnap>(Object(), LevelStepNames::kLevelStepScrollSnap);
  m_LevelStepList = FindWidget(Object(), LevelStepNames::kLevelStepList);
  m_LevelStepPanel = FindWidget(Object(), LevelStepNames::kLevelStepPanel);
  m_LevelStepCanvasGroup = m_LevelStepPanel->Get<CanvasGroup>();
  m_LevelStepPanel->SetActive(false);
}

// Stops a sequence that is still running, so that its callbacks do not act on a closed window.
void MessagePlayerLevelStep::OnDisable() { KillTweens(this); }

void MessagePlayerLevelStep::SetData() {
  PopulateLevelStep();
  Sequence(this)
      .InsertCallback(kJumpDelay - kFadeSeconds, [this] { m_LevelStepPanel->SetActive(true); })
      .Insert(kJumpDelay - kFadeSeconds, TweenAlpha(m_LevelStepCanvasGroup, 1.f, kFadeSeconds).From(0.f))
      .Unscaled()
      .OnComplete([this] { JumpToLevel(); });
}

void MessagePlayerLevelStep::PopulateLevelStep() {
  const Template& rowTemplate = GameManager::Instance().Templates->LevelStepUiItem;
  for (const PlayerLevel& level : Locate::Services().GetAllPlayerLevels()) {
    LevelStepUiItem& row = *rowTemplate.Instantiate({.parent = m_LevelStepList})->Get<LevelStepUiItem>();
    row.LevelValue->SetText(std::to_string(level.Level));
    ShowSprite(*row.LevelIcon, BadgeOfLevel(level.Level));
    row.LevelName->SetText(level.Name);
    row.SetLocaForLevels(level.Level);
    row.ScoreValue->SetText(std::to_string(level.Required));

    // True for the player's present level alone: at level 4, the rows for levels 1 to 3 are
    // passive too.
    const bool reached = level.Level == Locate::Player().PlayerLvl();
    row.ItemIsLevel(reached);
    if (reached) CurrentLevel = row;
  }
}

// Pages count from 0 and levels from 1, so level 4 is on page 3. This relies on the rows being in
// order of level, without gaps.
void MessagePlayerLevelStep::JumpToLevel() { m_LevelStepScrollSnap->ChangePage(Locate::Player().PlayerLvl() - 1); }

}  // namespace driftshot
