/*
 * Decides on each press of the back key what it should do. An open question is dismissed first,
 * then the newest window on loan gets its action, and only then does the screen's own registration
 * count. At the top level a question is shown, and its answer leads to `OnYes` or `OnNo`, except
 * in the tutorial battle.
 */
#include "core/menus/BackButton.hpp"

#include <string>
#include <utility>

#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/menus/WaitTransactionController.hpp"
#include "core/messages/MessageYesOrNo.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"

namespace driftshot {

struct BackButton::Question {
  const char* titleKey;
  const char* messageKey;
  const char* title;
  const char* message;
};

void BackButton::SetData(Action onYes, Action onNo, bool isAtMainMenu) {
  OnYesAction = std::move(onYes);
  OnNoAction = std::move(onNo);
  IsAtMainMenu = isAtMainMenu;
  // A new registration ends all loans, even those whose windows are still open.
  m_Loans.clear();
}

void BackButton::Lend(Ref<PopUp> window, Action action) { m_Loans.push_back({window, std::move(action)}); }

void BackButton::OnYes() {
  if (!QuitApplication) return RunIfSet(OnYesAction);

  const Action quit = [] { GameManager::Instance().QuitGame(); };
  // Passed as both callbacks, so the game quits whichever of them runs.
  GameManager::Instance().SaveRaftUserData(quit, quit);
}

void BackButton::OnNo() { RunIfSet(OnNoAction); }

void BackButton::Update() {
  constexpr Question kGiveUp{"INGAME_GIVE_UP", "INGAME_ARE_YOU_SURE", "Give Up", "Are you sure you want to Give up?"};
  constexpr Question kExit{"GENERAL_EXITGAME", "GENERAL_DO_YOU_WANT_EXIT", "Exit Game",
                           "Do you want to leave the game?"};

  if (!Input::BackPressed() || WaitTransactionController::Instance().IsActive()) return;
  // Pressing back again acts like the question's exit button. The reference is cleared before the
  // click runs, so its handlers find no question open.
  if (message) return std::exchange(message, nullptr)->ExitButton->onClick.Invoke();

  // Windows can close in any order. If A and then B were lent and B is closing, the key goes back
  // to A's action.
  std::erase_if(m_Loans, [](const Loan& loan) { return !loan.window || loan.window->IsClosing(); });
  // A copy, since the action may register another.
  if (!m_Loans.empty()) return RunIfSet(Action(m_Loans.back().action));

  const GameManager& game = GameManager::Instance();
  const bool inBattle = game.CurrentGameState() == GameState::PlayerVSAI;
  // Below the top level, or with a pop-up open outside battle, the action runs unasked and
  // `QuitApplication` plays no part.
  if (!IsAtMainMenu || (!inBattle && PopUpManager::Instance().AnyOpen())) {
    RunIfSet(OnYesAction);
  } else if (inBattle && !game.Player->UserVars.TutorialFinished) {
    // Confirming here quits directly, without the save or the registered action that `OnYes` would
    // run.
    Ask(kExit, [] { GameManager::Instance().QuitGame(); });
  } else {
    Ask(inBattle ? kGiveUp : kExit, [self = Ref(this)] { self->OnYes(); });
  }
}

void BackButton::Ask(const Question& question, Action onYes) {
  message = PopUpManager::Instance().Show<MessageYesOrNo>(GameManager::Instance().Templates->MessageYesOrNo_V2);
  message->SetLocaKeys(question.titleKey, question.messageKey, "GENERAL_Yes", "GENERAL_No");
  message->SetData(
      question.title, question.message, std::move(onYes), [self = Ref(this)] { self->OnNo(); }, "No", "Yes");
}

}  // namespace driftshot
