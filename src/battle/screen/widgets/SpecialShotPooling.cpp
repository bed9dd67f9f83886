/*
 * Keeps a fixed set of lines and lends them out through a queue. A line leaves `m_IdleLines` when
 * a shot is added, fades in, waits, slides and fades out, and goes back in when its last tween
 * completes. `InitPooler` has to come first, since until then the queue is empty and added shots
 * are dropped.
 */
#include "battle/screen/widgets/SpecialShotPooling.hpp"

#include <fmt/format.h>

#include "core/locale/LocaleManager.hpp"
#include "core/menus/InSight.hpp"
#include "core/sound/SoundManager.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/timing/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kEnteringSeconds = 0.2f;
constexpr float kSecondsBeforeSlide = 1.8f;
constexpr float kSecondsBeforeFade = 2.f;
constexpr float kLeavingSeconds = 0.5f;

}  // namespace

void SpecialShotSlotUI::Setup(int score, std::string_view title) {
  TitleText->SetText(title);
  ScoreText->SetText(fmt::format("+{}", score));
}

void SpecialShotSlotUI::SetupWithLoca(int score, std::string_view Key) {
  // This puts the bare key into the title and fills in the score. The localised text is then set
  // on the same label.
  Setup(score, Key);
  LocaleManager::SetLocaText("UI Text", Key, TitleText);
}

void SpecialShotPooling::InitPooler(Ref<SceneObject> container) {
  if (Container) return;
  Container = container;
  Prepare(maxCount, container);
}

void SpecialShotPooling::Prepare(int maxAmount, Ref<SceneObject> container) {
  for (int i = 0; i < maxAmount; ++i) {
    const Ref<SceneObject> line = LineTemplate.Instantiate({.parent = container});
    line->SetActive(false);
    m_IdleLines.push(line->Get<SpecialShotSlotUI>());
  }
}

void SpecialShotPooling::AddSpecialShotUI(int score, std::string_view title) {
  if (m_IdleLines.empty()) return;

  const Ref<SpecialShotSlotUI> line = m_IdleLines.front();
  m_IdleLines.pop();
  Setup(*line, score, title);
}

void SpecialShotPooling::Setup(SpecialShotSlotUI& specialShot, int score, std::string_view title) {
  specialShot.SetupWithLoca(score, title);
  // A reused line still has its old place among its siblings, so it is moved to the front each
  // time.
  specialShot.Object().SetAsFirstSibling();
  specialShot.Object().SetActive(true);
  if (sounClip) SoundManager::Instance().PlayGivenSound(sounClip);

  RectTransform& box = *specialShot.Container;
  // `SlideAway` left the pivot of a used line at 1. Without this reset it would come back already
  // slid out.
  box.SetPivot({0.f, box.Pivot().y});
  PunchScale(box.Object(), Vec2(kPunch), kEnteringSeconds);
  TweenAlpha(specialShot.BoardUI, 1.f, kEnteringSeconds).OwnedBy(this).OnComplete([this, line = Ref(specialShot)] {
    SlideAway(line);
  });
}

std::optional<Rect> SpecialShotPooling::ShownBounds() const {
  std::optional<Rect> bounds;
  if (!Container) return bounds;
  for (const Ref<SceneObject>& line : Container->Children()) {
    const std::optional<Rect> area = ShownArea(*line);
    // A line without a shown area, such as one that waits for its turn, must not widen the bounds.
    if (!area) continue;
    bounds = bounds ? Union(*bounds, *area) : *area;
  }
  return bounds;
}

void SpecialShotPooling::SlideAway(Ref<SpecialShotSlotUI> line) {
  // Both delays count from the end of the fade-in. The slide runs from 1.8 to 2.3 s and the fade
  // from 2 to 2.5 s, so the fade ends last and is the one that may hand the line back. With the
  // 0.2 s of entering, a line is taken for about 2.7 s.
  TweenPivot(line->Container, {1.f, line->Container->Pivot().y}, kLeavingSeconds)
      .Delay(kSecondsBeforeSlide)
      .Eased(Ease::InBack);
  TweenAlpha(line->BoardUI, 0.f, kLeavingSeconds).Delay(kSecondsBeforeFade).OwnedBy(this).OnComplete([this, line] {
    line->Object().SetActive(false);
    m_IdleLines.push(line);
  });
}

}  // namespace driftshot
