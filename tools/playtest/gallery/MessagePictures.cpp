/*
 * Pictures of the loading screen and of the messages that can appear over the main menu. They take
 * three routes: script commands alone, GameManager's own message calls, or OpenAtHome, which shows
 * a window from its template and returns it to be filled in. Apart from the loading screen, each
 * one goes to the main menu first and ends with a wait of one second.
 */
#include "core/GameManager.hpp"
#include "core/menus/PopUpManager.hpp"
#include "core/messages/ErrorMessagePopup.hpp"
#include "core/messages/MessageNotification.hpp"
#include "core/messages/MessageWaitForOpponentResponse.hpp"
#include "data/design/TemplateList.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

// The caller names the window's type and, through a pointer to a member, the field of TemplateList
// that holds its template. The two must match: every such field is a Template, so the compiler
// cannot notice a wrong pair. The window comes back without its texts, and the caller sets them
// before time moves on.
template <class Window>
Ref<Window> OpenAtHome(Playtester& tester, Template TemplateList::*window) {
  tester.Run("skip-to MainMenu");
  // The star in front binds tighter than the .* operator, so Templates is dereferenced first and
  // the chosen field is then read from the list.
  return PopUpManager::Instance().Show<Window>(*GameManager::Instance().Templates.*window);
}

const GalleryPicture kLoading("loading", "the loading screen", [](Playtester& tester) { tester.Wait(1.6f); });

const GalleryPicture kQuestion("message-question", "the back key's question, in German", [](Playtester& tester) {
  // The language changes before the back key is pressed, so the question is opened with German
  // already chosen.
  tester.Run("skip-to MainMenu\n language-unless-chosen de\n back\n wait 1");
});

const GalleryPicture kLanguages("message-languages", "the language window",
                                [](Playtester& tester) { tester.Run("skip-to MainMenu\n open-languages\n wait 1"); });

const GalleryPicture kRematch("message-rematch", "waiting for a rematch", [](Playtester& tester) {
  OpenAtHome<MessageWaitForOpponentResponse>(tester, &TemplateList::MessageWaitForOpponentResponse)->SetData({}, {});
  tester.Wait(1.f);
});

const GalleryPicture kRetry("message-retry", "the offer to try the connection again", [](Playtester& tester) {
  tester.Run("skip-to MainMenu");
  // GameManager chooses and opens the window here, so the picture also covers that step and not
  // just the window's template.
  GameManager::Instance().ShowMessageUIPrefabHandler("No signal", "The harbour cannot hear you from out here.", "", "",
                                                     {}, {}, "");
  tester.Wait(1.f);
});

const GalleryPicture kError("message-error", "a message with one button", [](Playtester& tester) {
  const auto message = OpenAtHome<ErrorMessagePopup>(tester, &TemplateList::ErrorMessagePopup);
  // The keys go in before SetData, in the same order as for the welcome-back window among the
  // reward pictures.
  message->SetLocaKeys("GENERAL_SaveFailedTitle", "GENERAL_SaveFailed", "GENERAL_Ok");
  message->SetData({}, {}, {}, {});
  tester.Wait(1.f);
});

const GalleryPicture kBareQuestion("message-bare-question", "a question put straight onto the top canvas",
                                   [](Playtester& tester) {
                                     tester.Run("skip-to MainMenu");
                                     // The texts and both button labels are given as plain words,
                                     // so they stay English in any language.
                                     GameManager::Instance().ShowMessageUI("Hoist the flag?",
                                                                           "Everyone in the harbour will see it.", "",
                                                                           "", {}, {}, "Hoist", "Not yet", "", "");
                                     tester.Wait(1.f);
                                   });

const GalleryPicture kNews("message-notification", "a piece of news", [](Playtester& tester) {
  OpenAtHome<MessageNotification>(tester, &TemplateList::MessageNotification)
      ->SetData("Ahoy!", "A new week has begun in the league, and every captain starts from nothing.", "");
  tester.Wait(1.f);
});

}  // namespace
}  // namespace driftshot
