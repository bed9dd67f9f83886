/*
 * Types out the current world's name through random letters and marks how many of its required
 * wins have been gained. OnEnable draws the world that is already there and then listens for
 * camera, world and language changes, which lead back to InitializeCheckPoints; OnDisable drops
 * the same three subscriptions. A press starts a normal match if the home screen's menu exists.
 */
#include "home/PlayButtonController.hpp"

#include <algorithm>

#include "core/locale/LocaleManager.hpp"
#include "core/menus/UiManager.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "data/player/WorldMapManager.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kMarkTweenId = "InitializeCheckPoints";
constexpr float kMarkFadeSeconds = 0.2f;
constexpr float kTypingSeconds = 0.5f;

// A UTF-8 continuation byte has 10 as its top two bits, so 0xC3 begins a character and 0xA9 does
// not. Counting the bytes that pass gives characters, not bytes.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

/// That share of a UTF-8 text as it is, and a random letter for each of its other characters.
std::string Scrambled(std::string_view text, float settledShare, RandomGenerator& random) {
  // Rounded down, so the last character settles only at a full share: of 5 characters, a share of
  // 0.5 settles 2 and 0.99 settles 4.
  const int settled = FloorToInt(settledShare * static_cast<float>(std::ranges::count_if(text, BeginsCharacter)));
  std::string shown;
  int begun = 0;
  for (const char byte : text) {
    if (BeginsCharacter(byte)) ++begun;
    // Continuation bytes leave `begun` as it is and so share the fate of their first byte; a
    // settled character is never cut in half. For an unsettled one they match neither branch and
    // are dropped, leaving one letter in its place.
    if (begun <= settled) {
      shown += byte;
    } else if (BeginsCharacter(byte)) {
      shown += static_cast<char>(random.Range('a', 'z' + 1));
    }
  }
  return shown;
}

Tween TweenScrambledText(Ref<Label> label, std::string text) {
  // Held by pointer because the captures of a lambda that is not `mutable` are const, while
  // drawing a number changes the generator. Copies of the callback also go on with the same
  // sequence.
  const auto random = std::make_shared<RandomGenerator>(Random::NewGenerator());
  const auto show = [=](float share) { label->SetText(Scrambled(text, share, *random)); };
  return TweenNumber(label, 0.f, 1.f, kTypingSeconds, show);
}

}  // namespace

void PlayButtonController::OnCreate() {
  PlayButton.Button->onClick.Add([] { OnPressPlayButton(MatchType::Normal); });
}

void PlayButtonController::OnEnable() {
  TryToInitWithExistingWorld();
  WorldMapManager::OnCameraChanged().Add(this, &PlayButtonController::OnCameraMoved);
  WorldMapManager::OnWorldChange().Add(this, &PlayButtonController::InitializeCheckPoints);
  LocaleManager::OnLanguageChangedEvent().Add(this, &PlayButtonController::TryToInitWithExistingWorld);
}

void PlayButtonController::OnDisable() {
  WorldMapManager::OnCameraChanged().RemoveAll(this);
  WorldMapManager::OnWorldChange().RemoveAll(this);
  LocaleManager::OnLanguageChangedEvent().RemoveAll(this);
}

void PlayButtonController::OnDestroy() { KillTweens(kMarkTweenId, Finish::Yes); }

void PlayButtonController::OnPressPlayButton(MatchType matchType) {
  if (matchType == MatchType::Normal && UiManager::Instance().HomeScreenMenu)
    HomeScreenMainMenuComponent::PlayMatch(matchType);
}

void PlayButtonController::TryToInitWithExistingWorld() {
  if (const Models::World* world = WorldMapManager::Instance().CurrentWorld()) InitializeCheckPoints(*world);
}

void PlayButtonController::OnCameraMoved(const Models::World& currentWorld) {
  if (UiManager::Instance().GetSubState() == SubMenuState::HomeScreenWorldMapComponent)
    InitializeCheckPoints(currentWorld);
}

void PlayButtonController::InitializeCheckPoints(const Models::World& currentWorld) {
  // Both counts must fit the row of points. With 5 points, a world that asks for 6 wins hides the
  // container, and the name is not retyped.
  const bool fits = std::max(currentWorld.RequiredWin, currentWorld.AcquiredWin) <= std::ssize(CheckPointList);
  CheckPointContainer->Object().SetActive(fits);
  if (!fits) return;

  // A change of world or language during the typing would otherwise leave two tweens writing to
  // the same label.
  m_Typing.Kill();
  m_Typing = TweenScrambledText(WorldNameText,
                                LocaleManager::GetLocaString("WorldMap_" + currentWorld.Name, currentWorld.Name));

  for (int i = 0; i < std::ssize(CheckPointList); ++i) {
    SceneObject& point = CheckPointList[i]->Object();
    // With 3 wins required and 2 acquired, points 0 to 2 are shown, and the marks of 0 and 1 are
    // on.
    point.SetActive(i < currentWorld.RequiredWin);
    if (!point.ActiveSelf()) continue;
    point.Child(0)->SetActive(i < currentWorld.AcquiredWin);
    TweenAlpha(point.Child(0)->Get<CanvasGroup>(), 1.f, kMarkFadeSeconds).Id(kMarkTweenId);
  }
}

}  // namespace driftshot
