/*
 * Runs the versus window as a chain of delayed calls. SetData starts it, ShowPlayer reveals the
 * left raft and, in a normal match, asks TeamBuildManager for an opponent; OnTeamSetupReady
 * reveals the right raft, and StartBattle changes the scene. In other match types the chain rests
 * after ShowPlayer until OnTeamSetupReady is called from outside. The delays and tweens share one
 * id, so killing that id stops the whole chain.
 */
#include "battle/screen/MessageBattleLobbyVersus.hpp"

#include "battle/TeamBuildManager.hpp"
#include "battle/setup/PlayerPersonalInfo.hpp"
#include "core/GameManager.hpp"
#include "core/loading/LoadSceneManager.hpp"
#include "core/menus/UiManager.hpp"
#include "core/sound/SoundManager.hpp"
#include "data/missions/MatchFinishRequest.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot {
namespace {

constexpr std::string_view kTweenId = "TweenID";
constexpr float kSearchSeconds = 1.f;
constexpr float kBellsDelay = 0.5f;
// Counted from the same moment as the bells' delay, so the emblem stands for 2.5 seconds before
// loading starts.
constexpr float kFaceOffSeconds = 3.f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
/// Two widths away from its place.
constexpr Vec2 kParkedPivot{2.f, 0.5f};
constexpr Vec2 kShownPivot{0.f, 0.5f};
constexpr float kMenuMusicVolume = 0.8f;

/// The play button has stopped it.
void ResumeMenuMusic() {
  if (UiManager::Instance().ReturnMenuState() != MenuState::HomeScreenMenu) return;
  SoundManager::Instance().PlayMusic(MusicType::MainMenu, kMenuMusicVolume);
}

// The colour has to be set too, since the pictures start out fully transparent.
void ShowRaft(Image& picture, const Camera& camera) {
  picture.SetSprite(camera.Picture());
  picture.SetColor(kWhite);
}

}  // namespace

void MessageBattleLobbyVersus::OnCreate() {
  Fader->SetAlpha(1.f);
  for (const Ref<Image>& picture : {RawImage_L, RawImage_R}) picture->SetColor(kWhite.WithAlpha(0.f));
}

void MessageBattleLobbyVersus::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  OnPress(ExitButton, [this] { OnCloseButtonPressed(); });
  // Parks both cards, so this has to run before SetCardInfos, which slides them in; afterwards it
  // would throw them out of place again.
  for (const Ref<PlayerPersonalInfo>& card : _InfoCards) card->Object().Get<RectTransform>()->SetPivot(kParkedPivot);

  const MatchType type = TeamBuildManager::Instance().CurrentMatchType;
  // A tutorial keeps the back key and the exit button as they were.
  if (type == MatchType::Tutorial) return;
  // A clan match cannot be left: the back key is ignored and the button hidden.
  const bool mayLeave = type != MatchType::ClanMatch;
  mayLeave ? OnBackKey([this] { CallOffSearch(); }) : IgnoreBackKey();
  ExitButton->Object().SetActive(mayLeave);
}

void MessageBattleLobbyVersus::SetData() {
  _SoundsList.OnStart->Play();
  TweenAlpha(Fader, 0.f, kPopSeconds).Id(kTweenId);
  TweenScale(Searching->Object(), 1.f, kPopSeconds).From(0.f).Eased(Ease::OutElastic).Id(kTweenId);
  Later(kSearchSeconds, [this] { ShowPlayer(); });
}

void MessageBattleLobbyVersus::ShowPlayer() {
  TeamBuildManager& teams = TeamBuildManager::Instance();
  _SoundsList.LeftSpawn->Play();
  ShowRaft(*RawImage_L, *teams.LeftCameraRenderer);
  if (teams.CurrentMatchType != MatchType::Normal) return;

  teams.SetupSimpleTeams([this](const TeamData& opponent) { OnTeamSetupReady(opponent); }, this);
  ExitButton->Object().SetActive(true);
}

// An index other than 0 or 1 throws, through at(). The level comes as text because it completes
// the sprite's name, "7" giving "level7"; an empty level or a missing flag hides its holder
// instead.
void MessageBattleLobbyVersus::SetCardInfos(int index, const InfoCardData& card) {
  const PlayerPersonalInfo& parts = *_InfoCards.at(index);
  parts.Username->SetText(card.UserName);
  if (card.UserLevelText.empty()) {
    parts.LevelIcon->Object().Parent()->SetActive(false);
  } else {
    parts.LevelIcon->SetSprite(Sprite::Find("SpriteBase/PlayerLevel/level" + card.UserLevelText));
  }
  if (card.UserFlag) {
    parts.Flag->SetSprite(card.UserFlag);
  } else {
    parts.Flag->Object().Parent()->Parent()->SetActive(false);
  }
  parts.UserIcon->SetSprite(card.UserAvatarIcon);
  TweenPivot(parts.Object().Get<RectTransform>(), kShownPivot, kSlideSeconds).Eased(Ease::OutBack).Id(kTweenId);
}

// Takes nothing from the team data: the raft's picture comes from the right camera, and the card
// is filled by SetCardInfos.
void MessageBattleLobbyVersus::OnTeamSetupReady(const TeamData&) {
  TweenScale(Searching->Object(), 0.f, kPopSeconds).Eased(Ease::OutElastic).Id(kTweenId);
  TweenScale(ExitButton->Object(), 0.f, kPopSeconds / 2.f).Id(kTweenId);
  _SoundsList.RightSpawn->Play();
  ShowRaft(*RawImage_R, *TeamBuildManager::Instance().RightCameraRenderer);
  // The search can no longer be called off, because the battle is about to be scheduled.
  IgnoreBackKey();

  Later(kBellsDelay, [this] {
    _SoundsList.Bells->Play();
    VersusEmblem->SetActive(true);
  });
  Later(kFaceOffSeconds, [this] { StartBattle(); });
}

void MessageBattleLobbyVersus::StartBattle() {
  // The fade and the scene change start together; loading does not wait for the window to darken.
  TweenAlpha(Fader, 1.f, kSlideSeconds).Id(kTweenId);
  GameManager::Log("<color=red>START LOADING SCENE</color>");
  LoadSceneManager::Instance().ChangeScene(Scenes::PlayerVSAI, false, false);
}

void MessageBattleLobbyVersus::OnCloseButtonPressed() {
  // A second press after the window is marked for destruction must not restart the music or clean
  // up again.
  if (Object().IsDoomed()) return;
  ResumeMenuMusic();
  TeamBuildManager::Instance().CleanRafts();
  Object().Destroy();
}

void MessageBattleLobbyVersus::CallOffSearch() {
  // At once, or an opponent could still turn up while the window fades.
  KillTweens(kTweenId);
  ResumeMenuMusic();
  // The window does not destroy itself here, unlike on the close button; it hands over to the
  // action given to Show.
  OnComplete();
}

void MessageBattleLobbyVersus::OnDestroy() {
  PopUp::OnDestroy();
  KillTweens(kTweenId);
  // Existing rather than Instance, so that a manager that is already gone is skipped. After the
  // close button this is the second CleanRafts, so that call has to bear repeating.
  if (const auto teams = TeamBuildManager::Existing()) teams->CleanRafts();
}

// Unscaled, so the chain keeps its pace when game time is slowed or stopped.
void MessageBattleLobbyVersus::Later(float seconds, Action action) {
  DelayedCall(this, seconds, std::move(action)).Unscaled().Id(kTweenId);
}

}  // namespace driftshot
