/*
 * Builds the roulette window and the slot that fills its strip. The cabinet stacks a well, bulbs,
 * a masked pane with the strip's container, a centre marker and a needle, and the component
 * receives the parts it needs through its fields. The window starts at zero alpha and its fanfare
 * starts hidden, so neither is seen until something changes those states.
 */
#include "effects/widgets/LootboxSlot.hpp"
#include "engine/audio/AudioSource.hpp"
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/rewards/RewardTemplates.hpp"
#include "windows/rewards/MessageRandomRoullete.hpp"

namespace driftshot {
namespace {

// The slot's root and the cabinet's Center marker both use this size, so a slot at rest in the
// middle covers the marker exactly.
constexpr Vec2 kSlotSize{290.f, 340.f};
constexpr Vec2 kCabinetSize{1700.f, 520.f};

/// A row of fairground bulbs, every other one swelling in turn.
Builder Bulbs(const Place& place) {
  // Twenty bulbs of 26 with nineteen gaps of 56 take 1584, which fits the cabinet's 1700. A higher
  // count needs a narrower gap.
  constexpr int kCount = 20;
  const Builder row = Kit::Row("Bulbs", place.Size(kCabinetSize.x, 26), 56);
  for (int i = 0; i < kCount; ++i) {
    const bool odd = i % 2 == 1;
    // Neighbours differ in phase by 0.5, which is what makes them swell alternately instead of
    // together.
    row.Child(Kit::Picture("Bulb", Sized(26, 26), "Kit/Shape/Circle", odd ? Palette::Gold : Palette::Cream)
                  .With<Kit::IdleMotion>({.pulse = 0.3f, .period = 0.5f, .phase = odd ? 0.5f : 0.f}));
  }
  return row;
}

/// The strip hangs from the pane's left edge, which is the pane's origin.
Builder Pane(MessageRandomRoullete& roulette) {
  // Insets of 38 and 52 leave 1624 by 416 of the cabinet, room for about five and a half slots
  // side by side at their full height of 340. The mask cuts off the rest of the strip.
  return Kit::Box("Pane", Stretch(38, 52).Pivot(0.f, 0.5f))
      .With<Mask>()
      .Children({
          Kit::Picture("Spotlight", Centre().Size(620), "Kit/Shape/Glow", Palette::Gold.WithAlpha(0.75f)),
          Kit::Box("Container", Left().Size(kSlotSize))
              .With<HorizontalLayout>({.alignment = ChildAlignment::MiddleLeft})
              .Into(roulette.Container),
      });
}

}  // namespace

Builder RouletteSlot() {
  const Builder root = Kit::Box("LootboxSlot", Centre().Size(kSlotSize)).With<LootboxSlot>();
  LootboxSlot& slot = *root.Get<LootboxSlot>();
  // The faces must be filled before the children are built, since the Face picture takes the first
  // of them and front() on an empty vector is undefined. The order here is also the order of their
  // indices, with blue at 0.
  for (const Tone tone : {Tone::Blue, Tone::Green, Tone::Orange, Tone::Purple, Tone::Pink, Tone::Cyan, Tone::Red}) {
    slot.Faces.push_back(Kit::CellSprite(tone));
  }
  return root.Children({
      Kit::Picture("Face", Stretch(12, 10), slot.Faces.front()).Into(slot.Face),
      Kit::Picture("Icon", Centre(0, 30).Size(190)).Into(slot.Icon),
      Kit::Text("Title", BottomBand(56, 24).Shifted(0, 38), "", Kit::Display(38)).Into(slot.Title),
      Kit::Text("Amount", TopBand(50, 34).Shifted(0, -24), "", Kit::Display(36).Right()).Into(slot.Amount),
  });
}

Builder RouletteWindow() {
  const Builder root = Kit::WindowRoot("MessageRandomRullete").With<MessageRandomRoullete>();
  MessageRandomRoullete& roulette = *root.Get<MessageRandomRoullete>();
  roulette.TickSound = "Sound/Interface/Tick";

  // The sprite is loaded up front because its own size and pivot place the needle. It turns about
  // the height marked in the picture, and that point sits 46 above the cabinet's top edge.
  const Sprite needle = "SpriteBase/Results/Needle";
  // Later children lie above earlier ones, so the needle comes last to stay over the strip. Center
  // draws nothing; it marks the cabinet's middle for the component.
  const Builder cabinet =
      Kit::Panel("Cabinet", Centre(0, -50).Size(kCabinetSize), Kit::Surface::Plum)
          .Children({
              Kit::Panel("Well", Stretch(32, 62, 32, 66), Kit::Surface::PlumWell),
              Bulbs(Top(0, -24)),
              Bulbs(Bottom(0, 30)),
              Pane(roulette),
              Kit::Box("Center", Centre().Size(kSlotSize)).Into(roulette.Center),
              Kit::Picture("Needle", Top(0, 46).Size(needle.Size()).Pivot(0.5f, needle.Pivot().y), needle)
                  .Into(roulette.Needle),
          });
  // The sound plays on being enabled, so showing this one object starts the reveal sound along
  // with bringing up the stars and confetti. It has to start hidden, or the sound would play with
  // the window's opening.
  const Builder fanfare = Kit::Box("Fanfare")
                              .Hidden()
                              .With<AudioSource>({.clip = "Sound/Interface/Reveal", .playOnEnable = true})
                              .Children({
                                  Kit::StarBurst("Stars", Centre(0, -50)),
                                  Kit::ConfettiCannon("ConfettiLeft", BottomLeft(), 58.f),
                                  Kit::ConfettiCannon("ConfettiRight", BottomRight(), 122.f),
                              });
  return root.Child(Kit::Box("MainInfoUI")
                        .Into(roulette.MainInfoUI)
                        .With<CanvasGroup>({.alpha = 0.f})
                        .Into(roulette.MainInfoGroup)
                        .Children({
                            Kit::Backdrop("Backdrop", kRewardBackdropDarkness),
                            Kit::Rays("Rays", Centre(0, -50).Size(1500), Palette::Purple),
                            cabinet,
                            Kit::Ribbon("Ribbon", Centre(0, 370).Size(940, 150), Loc("REWARDS_SPINNING"), Tone::Purple),
                            fanfare.Into(roulette.Fanfare),
                        }));
}

}  // namespace driftshot
