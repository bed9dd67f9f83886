// The hole in the overlay's backdrop, with its label, finger and glow.
#include "tutorial/overlay/MessageTeachingFocus.hpp"

#include <limits>

#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/UiTweens.hpp"
#include "tutorial/overlay/DragHint.hpp"

namespace driftshot {
namespace {

using GameExtensions::AnchorPresets;

constexpr float kGrowSeconds = 0.4f;
constexpr float kFlourishSeconds = 0.3f;
constexpr float kLabelFadeSeconds = 0.2f;
constexpr float kLabelGap = 24.f;
constexpr Vec3 kLabelSquash{0.8f, 0.3f, 1.f};
constexpr float kFingerReach = 110.f;
/// What a label that moves aside leaves between itself and what it would have covered.
constexpr float kLabelClearance = 4.f;
/// How many moves a label makes at most to uncover what must stay in sight.
constexpr int kMostSlides = 3;
constexpr float kFingerPop = 1.2f;
constexpr float kBreathScale = 1.05f;
constexpr float kBreathSeconds = 1.f;
/// How many times smaller than drawn the hole's corners are.
constexpr float kSharpCorners = 10.f;
constexpr float kRoundCorners = 2.f;
/// What a hole leaves between itself and its target's neighbours, so that not even their outlines show.
constexpr float kHoleClearance = 6.f;

// The presets from top left to bottom right are the cells of a grid, read row by row.
constexpr int kGridSide = 3;
constexpr int kCellCount = kGridSide * kGridSide;
constexpr float kFingerTurns[kCellCount] = {-25.f, 90.f, 25.f, 0.f, 25.f, 0.f, 25.f, -90.f, -25.f};

bool IsCell(AnchorPresets preset) { return preset >= AnchorPresets::TopLeft && preset <= AnchorPresets::BottomRight; }
int CellOf(AnchorPresets preset) { return static_cast<int>(preset) - 1; }

/// What is drawn beside a target, near enough for a hole to show some of it: the pictures below its parent's parent.
/// What lies behind the target is not beside it.
std::vector<Rect> Neighbours(const SceneObject& target, const Affine& toOverlay) {
  std::vector<Rect> neighbours;
  const Ref<SceneObject> parent = target.Parent();
  const Ref<SceneObject> around = parent && parent->Parent() ? parent->Parent() : parent;
  if (!around) return neighbours;
  const Rect own = target.Get<RectTransform>()->WorldBounds();
  for (const Ref<Image>& picture : around->GetAllInChildren<Image>()) {
    // A panel that is still fading in counts too.
    const Rect area = picture->Rectangle().WorldBounds();
    if (!picture->Object().IsActive() || picture->Object().IsWithin(target) || area.Overlaps(own)) continue;
    if (area.Width() > 0.f && area.Height() > 0.f) neighbours.push_back(BoundsOf(toOverlay, area));
  }
  return neighbours;
}

/// Where a label of that size lies on that side of the hole, outside it.
Rect LabelPlace(const Rect& hole, AnchorPresets preset, Vec2 size) {
  const Vec2 cell(static_cast<float>(CellOf(preset) % kGridSide), static_cast<float>(CellOf(preset) / kGridSide));
  const Vec2 share = cell / static_cast<float>(kGridSide - 1);
  const Vec2 anchor{Lerp(hole.min.x, hole.max.x, share.x), Lerp(hole.max.y, hole.min.y, share.y)};
  // The pivot is on the label's opposite side.
  const Vec2 min = anchor - Vec2(1.f - share.x, share.y) * size;
  return {min, min + size};
}

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// Where on the hole a label on that side is anchored, as shares of its width and height.
Vec2 AnchorOf(AnchorPresets preset) {
  const Vec2 cell(static_cast<float>(CellOf(preset) % kGridSide), static_cast<float>(CellOf(preset) / kGridSide));
  const Vec2 share = cell / static_cast<float>(kGridSide - 1);
  return {share.x, 1.f - share.y};
}

}  // namespace

Vec2 MarginsClearOf(const Rect& target, Vec2 margins, std::span<const Rect> neighbours, float swell) {
  const Vec2 size = target.Size();
  for (const Rect& other : neighbours) {
    // Negative on an axis where the two overlap.
    const Vec2 gap = glm::max(other.min - target.max, target.min - other.max);
    if (gap.x < 0.f && gap.y < 0.f) continue;
    const Vec2 reaching = (size + 2.f * glm::max(gap - kHoleClearance, Vec2(0.f))) / swell - size;
    const bool clearAcross = gap.x >= 0.f && margins.x <= reaching.x;
    if (clearAcross || (gap.y >= 0.f && margins.y <= reaching.y)) continue;
    // Beside it the width gives way, above or below it the height, and across a corner whichever loses less.
    const bool narrower = gap.y < 0.f || (gap.x >= 0.f && margins.x - reaching.x < margins.y - reaching.y);
    const int axis = narrower ? 0 : 1;
    margins[axis] = std::max(0.f, reaching[axis]);
  }
  return margins;
}

LabelSpot LabelSpotClearOf(const Rect& hole, AnchorPresets preferred, Vec2 size, std::span<const Rect> kept,
                           const Rect& screen, std::optional<Vec2> finger) {
  if (!IsCell(preferred)) return {preferred};
  const auto place = [&](const LabelSpot& spot) { return Shifted(LabelPlace(hole, spot.side, size), spot.offset); };
  const auto spotOn = [&](AnchorPresets side) {
    const Vec2 anchor = AnchorOf(side);
    // A long label reaches the corners of its side, too.
    const bool meetsFinger = finger && (*finger == anchor || (finger->y == anchor.y && anchor.x == 0.5f));
    LabelSpot spot{side, meetsFinger ? (2.f * anchor - 1.f) * kFingerReach : Vec2(0.f)};
    const Rect at = place(spot);
    spot.offset.x += std::max(0.f, screen.min.x - at.min.x) - std::max(0.f, at.max.x - screen.max.x);
    return spot;
  };
  // What the hole shows is what it points at, and the label lies outside the hole anyway; nor can it leave what holds
  // the hole.
  std::vector<Rect> others;
  for (const Rect& area : kept) {
    if (!Encloses(hole, area) && !Encloses(area, hole)) others.push_back(area);
  }
  // Touching counts, for an outline shows there; the hole's own edge may be shared.
  const auto blocker = [&](const Rect& label) -> const Rect* {
    for (const Rect& other : others) {
      if (other.Overlaps(label)) return &other;
    }
    return Intersection(hole, label).Width() > 0.f && Intersection(hole, label).Height() > 0.f ? &hole : nullptr;
  };
  const auto covered = [&](const Rect& label) {
    float area = 0.f;
    for (const Rect& other : others) {
      if (other.Overlaps(label)) area += 1.f + Intersection(other, label).Width() * Intersection(other, label).Height();
    }
    return area;
  };
  // The least move, of a few steps each just past what it would cover, that leaves nothing covered. Half its width
  // across or its height up or down, the label still stands beside its side of the hole.
  const Vec2 reach{0.5f * size.x, size.y};
  const auto slide = [&](const Rect& from) {
    std::optional<Vec2> best;
    const auto search = [&](const auto& self, Vec2 moved, int steps) -> void {
      const Rect at = Shifted(from, moved);
      if (std::abs(moved.x) > reach.x || std::abs(moved.y) > reach.y || !Encloses(screen, at)) return;
      if (best && glm::length(moved) >= glm::length(*best)) return;
      const Rect* other = blocker(at);
      if (!other) {
        best = moved;
        return;
      }
      if (steps == 0) return;
      for (const Vec2 step :
           {Vec2(other->min.x - at.max.x - kLabelClearance, 0.f), Vec2(other->max.x - at.min.x + kLabelClearance, 0.f),
            Vec2(0.f, other->min.y - at.max.y - kLabelClearance),
            Vec2(0.f, other->max.y - at.min.y + kLabelClearance)}) {
        self(self, moved + step, steps - 1);
      }
    };
    search(search, Vec2(0.f), kMostSlides);
    return best;
  };

  const int column = CellOf(preferred) % kGridSide;
  const int row = CellOf(preferred) / kGridSide;
  const auto at = [](int cellRow, int cellColumn) {
    return static_cast<AnchorPresets>(1 + cellRow * kGridSide + cellColumn);
  };
  constexpr int kHigh = kGridSide - 1;
  // Across the hole first, then beside it, then at its corners.
  std::vector<LabelSpot> spots;
  for (const AnchorPresets side : {preferred, at(kHigh - row, column), at(row, kHigh - column), at(1, kHigh), at(1, 0),
                                   at(0, 1), at(kHigh, 1), at(0, 0), at(0, kHigh), at(kHigh, 0), at(kHigh, kHigh)}) {
    if (side == AnchorPresets::MiddleCenter ||
        std::ranges::any_of(spots, [&](const LabelSpot& spot) { return spot.side == side; })) {
      continue;
    }
    const LabelSpot spot = spotOn(side);
    if (!Encloses(screen, place(spot))) continue;
    if (!blocker(place(spot))) return spot;
    spots.push_back(spot);
  }
  // Else where it moves least, and else where it covers least.
  std::optional<LabelSpot> slid;
  float leastMoved = std::numeric_limits<float>::infinity();
  for (const LabelSpot& spot : spots) {
    const std::optional<Vec2> moved = slide(place(spot));
    if (!moved || glm::length(*moved) >= leastMoved) continue;
    leastMoved = glm::length(*moved);
    slid = LabelSpot{spot.side, spot.offset + *moved};
  }
  if (slid) return *slid;
  const auto least = std::ranges::min_element(
      spots, [&](const LabelSpot& one, const LabelSpot& other) { return covered(place(one)) < covered(place(other)); });
  return least != spots.end() ? *least : spotOn(preferred);
}

Vec2 MarginsOnScreen(const Rect& target, float margins, const Rect& screen) {
  const Vec2 room = glm::min(target.min - screen.min, screen.max - target.max);
  return glm::clamp(2.f * room, Vec2(0.f), Vec2(margins));
}

void MessageTeachingFocus::FocusSetup() {
  const auto& focus = ActiveTutorialData.focusData;
  FocusrRectContainerGroup->SetAlpha(focus ? 1.f : 0.f);
  // What the last step left running would otherwise open this step's hole early.
  KillTweens(focusRect);
  if (!focus) return;

  PositiveButton->SetInteractable(false);
  Glow->SetAlpha(0.f);
  MessageGroup->SetAlpha(0.f);
  MessageTextUI->SetText(focus->MessageText);
  MessageRect->SetLength(kHorizontal, MessageTextUI->ContentLength(kHorizontal) + 2.f * kLabelGap);

  const auto rectangle = focus->targetTrans->Get<RectTransform>();
  focusRectContainer->SetPivot(rectangle ? rectangle->Pivot() : Vec2(0.5f));
  focusRectContainer->SetSize(rectangle ? rectangle->Size() : Vec2(focus->CustomWidth, focus->CustomHeight));
  MoveToTarget();
  m_SizeAtSetup = focusRectContainer->ParentRect()->Size();
  const Vec2 centre = Vec2(focusRectContainer->Object().LocalPosition()) + focusRectContainer->LocalRect().Centre();
  const Rect target = Rect::Around(centre, focusRectContainer->Size());
  m_Margins = MarginsOnScreen(target, focus->Margins, focusRectContainer->ParentRect()->LocalRect());
  if (rectangle) {
    // A hole shows only what it points at.
    const Affine toOverlay = focusRectContainer->ParentRect()->Object().WorldMatrix().Inverse();
    const float swell = focus->Breath ? kBreathScale : 1.f;
    m_Margins = MarginsClearOf(target, m_Margins, Neighbours(*focus->targetTrans, toOverlay), swell);
  }

  SetUpFingerAligment(WithRoomFor(focus->fingerAligment, FingerPointer->Size() / 2.f));
  AnimateFocus();
}

Rect MessageTeachingFocus::OpenHole() const {
  const Vec2 centre = Vec2(focusRectContainer->Object().LocalPosition()) + focusRectContainer->LocalRect().Centre();
  return Rect::Around(centre, focusRectContainer->Size() + m_Margins);
}

std::vector<Rect> MessageTeachingFocus::LabelMustClear() const {
  std::vector<Rect> kept = KeepInSight.Areas();
  if (const Ref<DragHint> hint = temp_Template ? temp_Template->GetInChildren<DragHint>() : nullptr) {
    kept.push_back(hint->Path());
  }
  return kept;
}

void MessageTeachingFocus::PlaceLabel() {
  const auto& focus = ActiveTutorialData.focusData;
  if (!focus) return;
  const AnchorPresets preset = WithRoomFor(focus->childAligment, MessageRect->Size());
  const RectTransform& overlay = *focusRectContainer->ParentRect();
  const Affine toOverlay = overlay.Object().WorldMatrix().Inverse();
  std::vector<Rect> kept;
  for (const Rect& area : LabelMustClear()) kept.push_back(BoundsOf(toOverlay, area));
  const std::optional<Vec2> finger =
      FingerPointer->Object().ActiveSelf() ? std::optional(FingerPointer->AnchorMin()) : std::nullopt;
  const LabelSpot spot = MessageTextUI->Text().empty() ? LabelSpot{preset}
                                                       : LabelSpotClearOf(OpenHole(), preset, MessageRect->Size(), kept,
                                                                          overlay.LocalRect(), finger);
  SetUpFocusTextAligment(spot.side);
  MessageRect->SetAnchoredPosition(spot.offset);
}

AnchorPresets MessageTeachingFocus::WithRoomFor(AnchorPresets preset, Vec2 size) const {
  if (!IsCell(preset)) return preset;
  const Rect screen = focusRectContainer->ParentRect()->LocalRect();
  const Rect needed{OpenHole().min - size, OpenHole().max + size};

  const auto choose = [](int side, bool lowIsOff, bool highIsOff) {
    constexpr int kHigh = kGridSide - 1;
    return side == 0 && lowIsOff ? kHigh : side == kHigh && highIsOff ? 0 : side;
  };
  const int column = choose(CellOf(preset) % kGridSide, needed.min.x < screen.min.x, screen.max.x < needed.max.x);
  const int row = choose(CellOf(preset) / kGridSide, screen.max.y < needed.max.y, needed.min.y < screen.min.y);
  return static_cast<AnchorPresets>(1 + row * kGridSide + column);
}

void MessageTeachingFocus::SetUpFocusTextAligment(AnchorPresets preset) {
  GameExtensions::SetAnchor(*MessageRect, preset);
  if (!IsCell(preset)) return;
  // With the opposite side as its pivot, the label lies outside the hole.
  GameExtensions::SetPivot(*MessageRect, static_cast<GameExtensions::PivotPresets>(kCellCount - 1 - CellOf(preset)));
}

void MessageTeachingFocus::SetUpFingerAligment(AnchorPresets preset) {
  SceneObject& finger = FingerPointer->Object();
  finger.SetActive(preset != AnchorPresets::None);
  if (!IsCell(preset)) return;
  GameExtensions::SetAnchor(*FingerPointer, preset);
  finger.SetLocalScale(Vec3(CellOf(preset) % kGridSide == 0 ? 1.f : -1.f, 1.f, 1.f));
  finger.SetLocalAngle(kFingerTurns[CellOf(preset)]);
}

void MessageTeachingFocus::AnimateFocus() {
  const TutorialFocusData& focus = *ActiveTutorialData.focusData;
  const float corners = focus.highlightType == HiglightType::WhiteBright ? kSharpCorners : kRoundCorners;
  const Vec2 size = focusRectContainer->Size();
  focusRect->Object().SetLocalScale(1.f);
  Sequence(focusRect)
      .Append(TweenSizeDelta(focusRect, size + m_Margins, kGrowSeconds).From(size))
      .Join(TweenNumber(this, 1.f / CutOutMask->BorderScale(), corners, kFlourishSeconds,
                        [this](float shrink) { CutOutMask->SetBorderScale(1.f / shrink); }))
      .OnComplete([this] { OnHoleOpened(); });
}

void MessageTeachingFocus::OnHoleOpened() {
  if (!m_IsShown) return;
  const TutorialFocusData& focus = *ActiveTutorialData.focusData;
  PositiveButton->SetInteractable(true);
  ShowInternalMessage();
  ActiveTutorialData.ReadyToFollow = focus.FollowType;

  const Ref<SceneObject> finger = FingerPointer->Object();
  const Vec3 rest = finger->LocalScale();
  TweenScale(finger, rest, kFlourishSeconds)
      .From(rest * kFingerPop)
      .Delay(kFlourishSeconds)
      .Eased(Ease::OutBack)
      .OwnedBy(focusRect);
  TweenAlpha(Glow, focus.highlightType == HiglightType::WhiteBright ? 1.f : 0.f, kFlourishSeconds).OwnedBy(focusRect);
  if (!focus.Breath) return;
  TweenScale(focusRect->Object(), kBreathScale, kBreathSeconds)
      .Eased(Ease::InOutSine)
      .Loops(kLoopForever, LoopType::Yoyo)
      .OwnedBy(focusRect);
}

void MessageTeachingFocus::ShowInternalMessage() {
  if (MessageTextUI->Text().empty()) return MessageGroup->SetAlpha(0.f);
  Sequence(focusRect)
      .Append(TweenScale(MessageRect->Object(), 1.f, kFlourishSeconds).From(kLabelSquash).Eased(Ease::OutElastic))
      .Join(TweenAlpha(MessageGroup, 1.f, kLabelFadeSeconds).From(0.f));
}

void MessageTeachingFocus::MoveToTarget() {
  const Ref<SceneObject> target = ActiveTutorialData.focusData->targetTrans;
  if (const auto rectangle = target->Get<RectTransform>()) {
    GameExtensions::CopyPosition(*focusRectContainer, *rectangle);
  } else {
    MoveToPixel(focusRectContainer->Object(), mainCamera->WorldToScreen(target->Position2D()));
  }
}

void MessageTeachingFocus::FollowTarget() {
  const auto& focus = ActiveTutorialData.focusData;
  if (!focus || !focus->targetTrans) return;

  // In a window of another shape the target is somewhere else, and a hole left behind might be out of reach.
  const bool wasResized = focusRectContainer->ParentRect()->Size() != m_SizeAtSetup;
  const auto rectangle = focus->targetTrans->Get<RectTransform>();
  if (wasResized || ActiveTutorialData.ReadyToFollow == FollowTypes::Position) {
    MoveToTarget();
  } else if (rectangle && ActiveTutorialData.ReadyToFollow == FollowTypes::Pivot) {
    GameExtensions::CopyPivot(*focusRectContainer, *rectangle);
  }
}

}  // namespace driftshot
