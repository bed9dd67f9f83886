#pragma once

#include "core/singletons/SingletonObj.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "home/HomeScreenTopBarComponent.hpp"

namespace driftshot {

/// The guided steps of the home screen.
class TutorialFocusHelper : public SingletonObj<TutorialFocusHelper> {
 public:
  void ShowEditRaftButtonFocus(Action /*OnFinish*/, float /*Delay*/) {}
  void ShowArsenalFocus(Action /*OnFinish*/, float /*Delay*/) {}
  void ShowDailyLoginFocus(Ref<RectTransform> /*slot*/, Ref<RectTransform> /*button*/, Action /*OnFinish*/, float /*Delay*/) {}
  void ShowMissionsFocus(Action /*OnFinish*/, float /*Delay*/) {}
  void ShowArsenalMenuItem(Action /*OnFinish*/, ItemType, bool /*withTemplate*/, float /*Delay*/) {}
  void ShowRaftMenuItem(Action /*OnFinish*/, ItemType, bool /*withTemplate*/, float /*Delay*/) {}
  void ShowMenuButton(Action /*OnFinish*/, Action /*OnFinish2*/, HomeScreenTopBarComponent::SlideMenuItem,
                      ChildAlignment) {}
};

}  // namespace driftshot
