/*
 * Jumps to scenes and sets the language for a run. The commands are constants that are built at
 * program start, but their lambdas touch the game's managers only when a script calls them. Most
 * wait for the game manager first, so they can open a script; open-languages does not wait and
 * needs the manager to be there.
 */
#include "core/GameManager.hpp"
#include "core/locale/LocaleManager.hpp"
#include "core/locale/Localization.hpp"
#include "core/locale/MessageLanguageSelect.hpp"
#include "core/menus/PopUpManager.hpp"
#include "data/daily/DailyRewardsManager.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "playtest/Registry.hpp"

namespace driftshot {
namespace {

void WaitForStartUp(Playtester& tester) {
  // Asks only that the manager exists, not that its data is complete.
  tester.WaitUntil("the game to start", [] { return static_cast<bool>(GameManager::Existing()); });
}

const ScriptCommand kSkipTo("skip-to SCENE",
                            "goes straight there, as a player who has no tutorial or daily reward waiting",
                            [](Playtester& tester, const Arguments& arguments) {
                              WaitForStartUp(tester);
                              // The tutorial is marked as finished and saved before the scene
                              // changes, so the new scene finds it done.
                              GameManager::Instance().Player->UserVars.TutorialFinished = true;
                              GameManager::Instance().SaveRaftUserData();
                              DailyRewardsManager::Instance().InitialiseManager({});
                              const int scene = Service<SceneLoader>().IndexOf(arguments.Text(0));
                              // The loader's index is cast to the enum, so the order of Scenes
                              // must match the loader's.
                              LoadSceneManager::Instance().ChangeScene(static_cast<Scenes>(scene), false, false);
                              // Gives the change half a second before the next command looks at
                              // the screen.
                              tester.Wait(0.5f);
                            });

const ScriptCommand kLanguage("language CODE", "selects en, de, es, pt, tr, fr or it",
                              [](Playtester& tester, const Arguments& arguments) {
                                WaitForStartUp(tester);
                                const auto language = std::ranges::find(kLanguages, arguments.Text(0), &Language::code);
                                if (language == kLanguages.end()) throw PlaytestFailure("There is no such language");
                                // The language is passed on as its position in kLanguages, so the
                                // order of that list has to agree with what LocaleManager expects.
                                LocaleManager::SetLocaleLanguage(static_cast<int>(language - kLanguages.begin()));
                              });

// A picture that is drawn in German to show that a long text fits follows the language of the run when one is chosen.
const ScriptCommand kLanguageUnlessChosen("language-unless-chosen CODE", "the same, unless --language chose one but en",
                                          [](Playtester& tester, const Arguments& arguments) {
                                            // "en" stands for no choice. With any other language
                                            // the command changes nothing, but it still waits, so
                                            // the game has started on both paths.
                                            if (tester.Options().language != "en") return WaitForStartUp(tester);
                                            tester.Run("language " + std::string(arguments.Text(0)));
                                          });

const ScriptCommand kOpenLanguages("open-languages", "opens the language window", [](Playtester&, const Arguments&) {
  const Template& window = GameManager::Instance().Templates->MessageLanguageSelect;
  // The window is shown first, since SetData is called on the component that Show returns.
  PopUpManager::Instance().Show<MessageLanguageSelect>(window)->SetData({});
});

}  // namespace
}  // namespace driftshot
