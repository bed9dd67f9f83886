/*
 * Builds the level-up window: a backdrop, a holder with the new level and its ribbon, two exits in
 * the corners of the layout and a pair of confetti cannons. Parts are tied to the component in two
 * ways. Buttons, the group and the cannons are stored in its fields, while the level step, its
 * icon, its number and the holder carry names from LevelUpNames.
 */
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/rewards/RewardTemplates.hpp"
#include "windows/rewards/LevelUpNames.hpp"
#include "windows/rewards/MessageLevelUp.hpp"

namespace driftshot {
namespace {

// The icon has no sprite and the number no text at this point. On the 440 wide plate the
// right-aligned caption ends at 280 and the left-aligned number starts at 300, so the two meet
// across a gap of 20 however long either is.
Builder NewLevel() {
  return Kit::Box(LevelUpNames::kLevelUpStep)
      .Hidden()
      .Children({
          Kit::Halo("Halo", Centre(0, 50).Size(1200)),
          Kit::Box("Float", Centre(0, 50).Size(440))
              .With<Kit::IdleMotion>({.sway = {0.f, 10.f}, .rock = 2.f})
              .Child(Kit::Picture(LevelUpNames::kLevelUpIcon, Stretch())),
          Kit::Capsule("Plate", Centre(0, -230).Size(440, 104), "Kit/Panel/Track", 104)
              .Children({
                  Kit::Text("Caption", Stretch(36, 0, 160, 4), Loc("LEVELUP_LEVEL"), Kit::Display(62).Right()),
                  Kit::Text(LevelUpNames::kUserLevelText, Stretch(300, 0, 30, 4), "",
                            Kit::Display(76).Left().Tinted(Palette::Gold)),
              }),
      });
}

}  // namespace

Builder LevelUpWindow() {
  const Builder root = Kit::WindowRoot("MessageLevelUp").With<MessageLevelUp>();
  MessageLevelUp& window = *root.Get<MessageLevelUp>();
  const Builder holder =
      Kit::Box(LevelUpNames::kLevelUpHolder, Centre().Size(1000, 1000))
          .Children({
              NewLevel(),
              Kit::Ribbon("Ribbon", Centre(0, 380).Size(980, 176), Loc("LEVELUP_TITLE"), Tone::Purple),
              Kit::TextButton("ContinueButton", Centre(0, -400).Size(420, 130), Tone::Green, Loc("LEVELUP_CONTINUE"))
                  .Into(window.m_LevelUpContinueButton),
          });
  // The backdrop comes first so that the holder and the close button lie above it; as it is also
  // the tap-to-exit button, it would otherwise cover them. The cannons' angles mirror each other:
  // 180 - 58 = 122.
  return root.Child(Kit::Box("Container")
                        .With<CanvasGroup>()
                        .Into(window.ContainerGroup)
                        .Children({
                            Kit::Backdrop("TapToExit", kRewardBackdropDarkness).Into(window.m_TapToExitBtn),
                            holder,
                            Kit::SafeBox().Child(Kit::CloseButton("CloseMenuButton", TopRight(-36, -30).Size(112, 118))
                                                     .Into(window.m_CloseMenuButton)),
                            Kit::ConfettiCannon("Confetti_Left", BottomLeft(), 58.f).Into(window.Confetti_Left),
                            Kit::ConfettiCannon("Confetti_Right", BottomRight(), 122.f).Into(window.Confetti_Right),
                        }));
}

}  // namespace driftshot
