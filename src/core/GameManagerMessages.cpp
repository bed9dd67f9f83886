/*
 * Opens two kinds of message window from `Templates`, by different routes: the question is
 * instantiated directly under `DebugCanvasRect`, while the retry message goes through
 * `PopUpManager`. Each window gets its localisation keys first, then its texts and actions.
 */
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/messages/MessageWithWaitFor.hpp"
#include "core/messages/MessageYesOrNo.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/TemplateList.hpp"

namespace driftshot {

Ref<MessageYesOrNo> GameManager::ShowMessageUI(const std::string& title, const std::string& messageText,
                                               const std::string& LocaTitle, const std::string& LocaMessage,
                                               Action onYes, Action onNo, const std::string& yesText,
                                               const std::string& NoText, const std::string& yesLoca,
                                               const std::string& noLoca) {
  // The pop-up manager is not told of this window here, so the returned reference is the caller's
  // handle for closing it.
  const auto message = Templates->MessageYesOrNo_V3.Instantiate({.parent = DebugCanvasRect})->Get<MessageYesOrNo>();
  message->SetLocaKeys(LocaTitle, LocaMessage, yesLoca, noLoca);
  // The "no" text goes before the "yes" text, the reverse of this method's own parameters. Both
  // are strings, so a swap would compile and mislabel the buttons.
  message->SetData(title, messageText, std::move(onYes), std::move(onNo), NoText, yesText);
  return message;
}

void GameManager::ShowMessageUIPrefabHandler(const std::string& title, const std::string& messageText,
                                             const std::string& LocaTitle, const std::string& LocaMessage,
                                             Action onPositiveResponse, Action onNegativeResponse,
                                             const std::string& actionBtnText) {
  const auto message = PopUpManager::Instance().Show<MessageWithWaitFor>(Templates->MessageWithWaitFor, {}, false);
  // The button's key is fixed, whatever `actionBtnText` the caller passes along as its text.
  message->SetLocaKeys(LocaTitle, LocaMessage, "GENERAL_Retry");
  message->SetData(std::move(onPositiveResponse), title, messageText, actionBtnText, std::move(onNegativeResponse));
}

void GameManager::InitDailyRewardList() { DailyRewardsManager::InitDailyRewardList(); }

}  // namespace driftshot
