#pragma once

#include "core/menus/InSight.hpp"
#include "core/singletons/SingletonObj.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "home/HomeScreenTopBarComponent.hpp"

namespace driftshot {

struct TutorialData;

/// The guided steps of the home screen. Whether a step is due is for its caller to know, and to note when it finishes.
/// Delays are in real seconds.
class TutorialFocusHelper : public SingletonObj<TutorialFocusHelper> {
 public:
  void ShowEditRaftButtonFocus(Action OnFinish, float Delay);
  void ShowArsenalFocus(Action OnFinish = {}, float Delay = 0.f);
  void ShowMissionsFocus(Action OnFinish, float Delay);
  /// The menu's button, and then one of its entries. The guide keeps to the lower left, out of the menu's way.
  void ShowMenuButton(Action OnFinish, Action OnFinish2, HomeScreenTopBarComponent::SlideMenuItem menu,
                      ChildAlignment speechBubleOrientation);
  void ShowDailyLoginFocus(Ref<RectTransform> DayRect, Ref<RectTransform> ClaimButtonRect, Action OnFinish,
                           float Delay);

  // How to drag the first item of a list. Without a finish action, these note themselves as shown.
  void ShowArsenalMenuItem(Action OnFinish, ItemType type, bool withTemplate, float Delay);
  void ShowRaftMenuItem(Action OnFinish, ItemType type, bool withTemplate, float Delay);

  // Steps that the game does not take at present; the gallery shows them.
  void ShowStory(int index, bool ShowAllComicsTogather);
  void ShowEditButtonFocus();
  void ShowTransform();
  void ShowProfileFocus();
  void ShowTopBarFocus();
  void ShowMenuButton();
  void ShowMissionsFocus();
  /// For the battle's screen.
  void ContinueToEmojiSeq();
  void ShowMatchEndSocialPoints(Action onFinish, Ref<RectTransform> rect);

  // Set by the scene
  Template focusTemplate;
  /// The hands that show a drag.
  Template TeachingPanelBooster;
  Template TeachingPanelRaftPeace;

 private:
  void OnStart() override;
  void Show(std::initializer_list<TutorialData> steps, InSight keep = {});
};

}  // namespace driftshot
