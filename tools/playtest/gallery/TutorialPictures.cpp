/*
 * Pictures of the comic, the first lessons, the guide that points at parts of the home screen, and
 * two kinds of hints. AtHome and ComicAfter take an experienced player home and then call the
 * guide or a small function directly, instead of playing up to the point where the game would. The
 * lessons themselves are reached by script and read line by line with ReadOnTo.
 */
#include "core/menus/PopUpManager.hpp"
#include "home/HomeScreenMainMenuComponent.hpp"
#include "home/HomeScreenMenu.hpp"
#include "playtest/Registry.hpp"
#include "scenes/templates/tutorial/TutorialTemplates.hpp"
#include "tutorial/TutorialFocusHelper.hpp"
#include "tutorial/widgets/GenericTutorialWindow.hpp"
#include "tutorial/widgets/InGameTutorialCanvas.hpp"

namespace driftshot {
namespace {

constexpr const char* kAtHome = "career 9 5\n no-guidance\n come-home\n";

// Looks the helper up on every call and keeps no reference, because the emoji picture spawns a
// helper of its own during a battle.
TutorialFocusHelper& Guide() { return TutorialFocusHelper::Instance(); }
// Exists only while the home screen is open, so it may be called only after kAtHome has run.
Ref<RectTransform> MissionLine() {
  return HomeScreenMenu::Current().GetHomeScreenMainMenuComponent().GetMissionContainer();
}

/// Something that is shown at home, once it has settled.
auto AtHome(Action show) {
  // Whatever is to be shown comes after the script, since it may need objects of the home screen.
  // The long wait gives it time to settle.
  return [show](Playtester& tester) {
    tester.Run(kAtHome);
    show();
    tester.Wait(3.4f);
  };
}

// Each tap is followed by 0.8 seconds. Five taps therefore come to 5.5 + 5 * 0.8 = 9.5 seconds of
// waiting after the story starts.
auto ComicAfter(int taps) {
  return [taps](Playtester& tester) {
    tester.Run(kAtHome);
    Guide().ShowStory(0, true);
    tester.Wait(5.5f);
    for (int tap = 0; tap < taps; ++tap) tester.Run("tap PositiveButton\n wait 0.8");
  };
}

/// Taps past that many of the guide's lines, in whatever language, and lets the next one be written out.
void ReadOnTo(Playtester& tester, int line) {
  for (int read = 0; read < line; ++read) tester.Run("hear \"\"\n wait 2\n read \"\"\n wait 0.6");
  tester.Run("hear \"\"\n wait 1.5");
}

void ShowTaskPanel() {
  const auto panel = TaskPanel().Spawn({.parent = PopUpManager::Instance().Object()})->Get<InGameTutorialCanvas>();
  // The list is filled before ShowTask(0), which refers to its first and only entry.
  panel->Tasks = {
      {.Message = "Shall we practise a few shots first?", .ArrowsSize = 3, ._TaskButtons = {{"Yes"}, {"Later"}}}};
  panel->ShowTask(0);
}

void ShowPlainHint() {
  // Spawns a manager for this picture and gives it the hint's template beforehand, so that the
  // call below finds both in place.
  Build("TutorialManager")
      .With<TutorialManager>([](TutorialManager& it) { it.GenericTutorialTemplate = PlainHintWindow; })
      .Spawn();
  TutorialManager::Instance()->ShowTextTutorial(
      {.IconIndex = 1, .PopupMessage = "Your missions are up here.", .rectTarget = MissionLine()});
}

// The comic's title needs no player at all and waits for its card right from the start. The
// lessons also avoid kAtHome, whose no-guidance command and later career do not suit a beginner's
// lesson.
const GalleryPicture kPictures[] = {
    {"comic-title", "the comic's title", [](Playtester& tester) { tester.Run("wait-for TitleCard\n wait 1.5"); }},
    {"comic-1", "the bay", ComicAfter(1)},
    {"comic-2", "the theft", ComicAfter(5)},
    {"comic-3", "the vow", ComicAfter(9)},
    {"comic-4", "the raft", ComicAfter(13)},
    {"comic-5", "the chase", ComicAfter(15)},
    {"tutorial-aim", "the aim lesson",
     [](Playtester& tester) {
       tester.Run("no-story");
       ReadOnTo(tester, 4);
     }},
    {"tutorial-move", "the second match's first lesson",
     [](Playtester& tester) {
       tester.Run("career 1\n battle");
       ReadOnTo(tester, 1);
     }},
    {"guide-raft", "the way to the raft builder", AtHome([] { Guide().ShowEditButtonFocus(); })},
    {"guide-arsenal", "the way to the arsenal", AtHome([] { Guide().ShowArsenalFocus(); })},
    {"guide-missions", "the way to the missions, with a hand", AtHome([] { Guide().ShowMissionsFocus(); })},
    {"guide-menu", "the menu's button", AtHome([] { Guide().ShowMenuButton(); })},
    {"guide-profile", "the profile", AtHome([] { Guide().ShowProfileFocus(); })},
    {"guide-currencies", "the currencies", AtHome([] { Guide().ShowTopBarFocus(); })},
    {"guide-world", "a hole over something in the world", AtHome([] { Guide().ShowTransform(); })},
    {"guide-points", "a wide hole that breathes", AtHome([] { Guide().ShowMatchEndSocialPoints({}, MissionLine()); })},
    {"guide-emoji", "the way to the emojis",
     [](Playtester& tester) {
       tester.Run("career 9 5\n battle player\n wait-turn");
       // Only the home scene has a guide: the game itself never leads to the emojis in a match.
       Build("TutorialFocusHelper").With<TutorialFocusHelper>().Spawn();
       // Reaches the helper spawned just above, so this line must not move ahead of it.
       Guide().ContinueToEmojiSeq();
       tester.Run("obey Incredible\n hear Select\n wait 1");
     }},
    {"hint-tasks", "the panel of tasks", AtHome(ShowTaskPanel)},
    {"hint-plain", "the plain hint", AtHome(ShowPlainHint)},
};

}  // namespace
}  // namespace driftshot
