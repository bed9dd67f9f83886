#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class MessageYesOrNo;

/// Answers the back key with whatever its screen has registered. At a screen's top level it asks first.
class BackButton : public Component {
 public:
  void SetData(Action onYes, Action onNo, bool isAtMainMenu = true);

  void OnYes();
  void OnNo();

  bool IsAtMainMenu = false;
  /// A confirmed question saves and quits, instead of running the registered action.
  bool QuitApplication = false;

 private:
  struct Question;

  void Update() override;
  void Ask(const Question& question, Action onYes);

  Action OnYesAction;
  Action OnNoAction;
  /// The question, while it is open.
  Ref<MessageYesOrNo> message;
};

}  // namespace driftshot
