#pragma once

#include <array>

#include "battle/setup/InfoCardData.hpp"
#include "core/menus/PopUp.hpp"

namespace driftshot {

class AudioSource;
class CanvasGroup;
class Image;
class Label;
class PlayerPersonalInfo;
class RectTransform;
struct TeamData;

/// Searches for an opponent, shows both captains with their rafts, and then loads the battle.
/// It can be left only while it searches.
class MessageBattleLobbyVersus : public PopUp {
 public:
  struct SoundsList {
    Ref<AudioSource> OnStart;
    Ref<AudioSource> LeftSpawn;
    Ref<AudioSource> RightSpawn;
    Ref<AudioSource> Bells;
  };

  void Show(Action onComplete) override;
  /// Starts the search.
  void SetData();
  /// Fills a side's card, and slides it in.
  void SetCardInfos(int index, const InfoCardData& card);
  void OnTeamSetupReady(const TeamData& teamData);
  void OnCloseButtonPressed();

  SoundsList _SoundsList;
  /// By side. Each is in its place with its pivot at its left edge.
  std::array<Ref<PlayerPersonalInfo>, 2> _InfoCards;
  Ref<Button> ExitButton;
  Ref<RectTransform> Searching;
  /// Covers the whole window.
  Ref<CanvasGroup> Fader;
  Ref<Image> RawImage_L;
  Ref<Image> RawImage_R;
  /// Switched on with the bells.
  Ref<SceneObject> VersusEmblem;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowPlayer();
  void CallOffSearch();
  void StartBattle();
  void Later(float seconds, Action action);

  Action OnComplete;
};

/// The parts of a clan's card.
class UserClanVersusProfile : public Component {
 public:
  Ref<Image> BadgeIcon;
  Ref<Label> PlayerNameText;
  Ref<Label> ClanNameText;
  Ref<Label> ClanLevel;
};

}  // namespace driftshot
