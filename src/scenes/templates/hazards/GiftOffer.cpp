/*
 * Builds the gift window by adding an offer component to the root of a stock window, and then
 * filling its body with the prize, the texts, two answers and confetti. The component is created
 * first, because the helpers write the references to their widgets straight into it. The whole
 * tree is returned by its root, so the frame and overlay come along with the body.
 */
#include "scenes/kit/Festive.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"
#include "windows/gifts/MessageGiftDeliveryAd.hpp"

namespace driftshot {
namespace {

constexpr float kPrizeY = 85.f;

Builder AmountRow(MessageGiftDeliveryAd& offer) {
  // Coins and gems share one place and would cover each other if both were shown. Inside the row
  // this is a height of 85 + 40 = 125, the same as that of the mystery box.
  const Place pile = Centre(0, 40).Size(340, 276);
  return Kit::Box("AmountRow", Centre(0, kPrizeY).Size(500, 380))
      .Children({
          Kit::Picture("SoftIcon", pile, "SpriteBase/Piles/Coins2").Into(offer.SoftIcon),
          Kit::Picture("HardIcon", pile, "SpriteBase/Piles/Gems2").Into(offer.HardIcon),
          Kit::Text("Amount", Bottom(0, 0).Size(500, 100), "", Kit::Display(84)).Into(offer.MessageTextUI),
      });
}

Builder Answers(MessageGiftDeliveryAd& offer) {
  // Two buttons of 400 and a gap of 40 take 840 of the window's 1060.
  return Kit::Row("Answers", BottomBand(124), 40.f)
      .Children({
          Kit::TextButton("NegativeButton", Sized(400, 124), Tone::Red, "")
              .Link("Text", offer.NegativeButtonText)
              .Into(offer.NegativeButton),
          Kit::TextButton("PositiveButton", Sized(400, 124), Tone::Green, "")
              .Link("Text", offer.PositiveButtonText)
              .Holding({Kit::Picture("Star", CentredOn({1.f, 1.f}, -16, -10).Size(76), Kit::Icon("Star"))
                            .With<Kit::IdleMotion>({.rock = 10.f, .pulse = 0.1f, .period = 1.2f})
                            .Into(offer.AdButtonIcon)})
              .Into(offer.PositiveButton),
      });
}

}  // namespace

Builder GiftOffer() {
  const Kit::Window window("GiftOffer", {.size = {1060, 760}, .ribbon = Tone::Purple});
  MessageGiftDeliveryAd& offer = *window.root.With<MessageGiftDeliveryAd>().Get<MessageGiftDeliveryAd>();
  // These three belong to the stock window, so they are taken over from it instead of being built
  // here.
  offer.TitleTextUI = window.title;
  offer.ExitButton = window.close;
  offer.OverlayButton = window.overlay;

  window.body.Children({
      Kit::Rays("Rays", Centre(0, kPrizeY + 35.f).Size(400)),
      AmountRow(offer),
      Kit::Picture("MysteryBox", Centre(0, kPrizeY + 40.f).Size(220), "SpriteBase/Drops/MysteryBox")
          .With<Kit::IdleMotion>({.rock = 6.f, .pulse = 0.04f, .period = 1.5f})
          .Into(offer.MysteryBox),
      Kit::Text("MysteryBoxText", Bottom(0, 150).Size(880, 90), "", Kit::Body(48)).Into(offer.MysteryBoxText),
      Answers(offer),
      Kit::ConfettiCannon("LeftConfetti", Centre(-520, -200), 100.f).Into(offer.LeftConfeti),
      Kit::ConfettiCannon("RightConfetti", Centre(520, -200), 80.f).Into(offer.RightConfeti),
  });
  return window.root;
}

}  // namespace driftshot
