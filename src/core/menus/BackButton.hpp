#pragma once

#include <vector>

#include "engine/base/Event.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class MessageYesOrNo;
class PopUp;

/// Answers the back key with whatever its screen has registered. At a screen's top level it asks first.
class BackButton : public Component {
 public:
  void SetData(Action onYes, Action onNo, bool isAtMainMenu = true);
  /// The key runs `action` instead for as long as `window` is open, or until something else is registered.
  void Lend(Ref<PopUp> window, Action action);

  void OnYes();
  void OnNo();

  bool IsAtMainMenu = false;
  /// A confirmed question saves and quits, instead of running the registered action.
  bool QuitApplication = false;

 private:
  struct Question;
  struct Loan {
    Ref<PopUp> window;
    Action action;
  };

  void Update() override;
  void Ask(const Question& question, Action onYes);

  Action OnYesAction;
  Action OnNoAction;
  /// The last is the newest.
  std::vector<Loan> m_Loans;
  /// The question, while it is open.
  Ref<MessageYesOrNo> message;
};

}  // namespace driftshot
