/*
 * Scrolls tiled images and can tint them from a list of colours. Each scroller draws an index on
 * creation into a slot shared by its class, and reads that slot when it starts. Scrollers created
 * before the first of them starts therefore all use the last draw.
 */
#include "effects/animators/PatternScrollers.hpp"

#include "engine/ui/Image.hpp"

namespace driftshot {
namespace {

/// The last colour drawn by any scroller of one class.
template <class Scroller>
struct SharedPick {
  int ColorIndex = 0;
};

template <class Scroller>
void DrawColor(const Scroller&) {
  Service<SharedPick<Scroller>>().ColorIndex = Random::Range(0, kScrollerColorCount);
}

template <class Scroller>
void Tint(const Scroller& scroller, Image& image) {
  // `at` throws if the list is too short for the index.
  if (scroller.UseColor) image.SetColor(scroller.ColorToUse.at(Service<SharedPick<Scroller>>().ColorIndex));
}

}  // namespace

void MaterialOffsetMove::OnCreate() { DrawColor(*this); }

void MaterialOffsetMove::OnStart() {
  if (!mat) mat = Object().Get<Image>();
  Tint(*this, *mat);
}

void MaterialOffsetMove::Update() {
  if (shaderVariable == "_BaseMap") mat->SetScroll(Time::Now() * Vec2(scrollSpeed, scrollSpeedY));
}

void RawImageOffsetMove::OnCreate() { DrawColor(*this); }

void RawImageOffsetMove::OnStart() {
  rawImage = Object().Get<Image>();
  Tint(*this, *rawImage);
}

void RawImageOffsetMove::Update() {
  offset += Time::Delta() * scrollSpeed;
  offsetY += Time::Delta() * scrollSpeedY;
  rawImage->SetScroll({offset, offsetY});
}

}  // namespace driftshot
