/*
 * Renumbers the rows of a list, waits two real seconds, then lifts one part of the highlighted row
 * and carries it to another row. The start and the arrow keys both go through SetData, which
 * stores the part that the delayed Move reads, so Move needs SetData to have run first. While it
 * travels the part belongs to the root, and it joins the destination row once the sequence
 * completes.
 */
#include "effects/currency/RankingAnimationSystem.hpp"

#include <string>

#include "core/GameManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr int kMovingPart = 1;
// Places count from zero, so this is the seventh row; Move drops it in a shorter list.
constexpr int kOpeningPlace = 6;
constexpr float kWaitBeforeMove = 2.f;
constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kTravelSeconds = 0.3f;
constexpr Color kFalling{1.f, 0.f, 0.f, 1.f};
constexpr Color kRising{0.f, 1.f, 0.f, 1.f};

}  // namespace

void RankingAnimationSystem::SetData(Ref<SceneObject> contentToMove, int indexToMove) {
  content = contentToMove;
  for (const Ref<SceneObject>& row : Object().Children()) {
    const Ref<Label> number = row->ChildCount() > 0 ? row->Child(0)->Get<Label>() : nullptr;
    if (!number) continue;
    number->SetText(std::to_string(row->SiblingIndex()));
    GameManager::Log("{}", number->Text());
  }
  CallAfterRealSeconds(this, kWaitBeforeMove, [this, indexToMove] { Move(indexToMove); });
}

void RankingAnimationSystem::Move(int offcetMove) {
  if (offcetMove < 0 || offcetMove >= Object().ChildCount()) return;
  const Ref<SceneObject> row = Object().Child(offcetMove);
  const Ref<SceneObject> arrow = content->Child(0);
  const bool falls = offcetMove > 0;

  // On the root it is drawn over every row that it passes.
  content->SetParent(Object().Root());
  // Append waits for the step before and Join runs beside it: 0.2 s up, 0.3 s across, 0.2 s down.
  Sequence(this)
      .Append(TweenScale(content, kLiftedScale, kLiftSeconds))
      .Append(TweenY(content, row->Position().y, kTravelSeconds))
      .Join(TweenColor(arrow->Get<Image>(), falls ? kFalling : kRising, kTravelSeconds))
      .Join(TweenAngle(arrow, falls ? 180.f : 0.f, kTravelSeconds))
      .Append(TweenScale(content, 1.f, kLiftSeconds).Eased(Ease::OutBack))
      .OnComplete([this, row] {
        content->SetParent(row);
        myRaw = row->Get<RectTransform>();
        myIndex = row->SiblingIndex();
      });
}

void RankingAnimationSystem::OnStart() { SetData(myRaw->Object().Child(kMovingPart), kOpeningPlace); }

void RankingAnimationSystem::Update() {
  // Not looked up in the row again: during a move it is not there.
  if (Input::KeyDown(Key::Up)) SetData(content, ++counter);
  // With the default counter of 1, the first press asks for place 0. The counter steps even when
  // Move then rejects the place.
  if (Input::KeyDown(Key::Down)) SetData(content, --counter);
}

}  // namespace driftshot
