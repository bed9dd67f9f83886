/*
 * Builds the interface widgets that lie over a scene: flying coins, currency counters, a
 * notification, a flash and emoji bubbles. Most builders follow one pattern: a local Settings
 * object is filled with references by Link and Into while the children are built, and only then
 * passed to the controller component. The bubble also gets a state machine, whose tracks find
 * their targets by object name.
 */
#include "scenes/templates/effects/WidgetTemplates.hpp"

#include <memory>

#include "battle/Sides.hpp"
#include "effects/animators/Scalers.hpp"
#include "effects/currency/CurrenciesUI.hpp"
#include "effects/currency/RewadCoins.hpp"
#include "effects/widgets/EmojiControllerUI.hpp"
#include "effects/widgets/NotificationPanel.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/animation/Animator.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {
namespace {

Builder RewardIcon() { return Kit::Picture("RewardItemUI", Centre().Size(96.f)); }

Builder Counter(const std::string& name, Sprite icon, Ref<Button>& button, Ref<Label>& text) {
  // Link looks the label up under the name the pill gave it, so it has to come before the Rename
  // that turns "Text" into, say, "ExpText".
  const Kit::Widget pill = Kit::CurrencyPill("Pill", Centre().Size(280.f, 68.f), icon)
                               .Link("Text", text)
                               .Rename("Text", name + "Text")
                               .Rename("Icon", name + "Icon");
  // The button is larger than the pill it holds, which leaves a margin of 10 at each side and 14
  // above and below that still takes a press.
  return Kit::PictureButton(name + "Button", Sized(300.f, 96.f)).Holding({pill}).Into(button);
}

AnimationClip Swelling(float seconds, const Curve& size) {
  return {.length = seconds, .tracks = {{"Balloon", Channel::ScaleX, size}, {"Balloon", Channel::ScaleY, size}}};
}

/// The bubble pops out of its tail, the emoji nods for as long as it stays, and the bubble is sucked back in.
std::shared_ptr<const StateMachine> BubbleMotion() {
  // Scale keys are offsets from the balloon's own scale of 1: -1 shrinks it to nothing, 0.16
  // swells it to 1.16 and 0 is its normal size.
  constexpr float kGone = -1.f;
  // One swing of the angle takes as long as two hops, and the last key of each curve equals its
  // first, so the loop has no jump.
  const AnimationClip nodding{
      .length = 0.9f,
      .loops = true,
      .tracks = {
          {"Emoji", Channel::Angle, Curve::Smooth({{0.f, -7.f}, {0.45f, 7.f}, {0.9f, -7.f}})},
          {"Emoji", Channel::Y, Curve::Smooth({{0.f, 0.f}, {0.22f, 5.f}, {0.45f, 0.f}, {0.67f, 5.f}, {0.9f, 0.f}})}}};
  // Without a blend a clip starts right on its first key. EmojiON ends at 0, where EmojiOFF
  // starts, and EmojiOFF ends at kGone, where EmojiON starts; change these ends in pairs.
  const AnimationLayer bubble{
      .states = {{"Hidden", Swelling(1.f, Curve::Constant(kGone))},
                 {"EmojiON",
                  Swelling(0.4f, Curve::Smooth({{0.f, kGone}, {0.18f, 0.16f}, {0.3f, -0.05f}, {0.4f, 0.f}}))},
                 {"EmojiOFF", Swelling(0.3f, Curve::Smooth({{0.f, 0.f}, {0.1f, 0.12f}, {0.3f, kGone}}))}},
      .transitions = {{.to = "EmojiON", .trigger = "EmojiON", .blend = 0.f},
                      {.to = "EmojiOFF", .trigger = "EmojiOFF", .blend = 0.f}}};
  // Nodding has a layer to itself and moves only "Emoji", while the bubble layer scales only
  // "Balloon", so neither overwrites the other.
  return std::make_shared<const StateMachine>(StateMachine{bubble, {.states = {{"Nodding", nodding}}}});
}

}  // namespace

Builder FlyingCurrencyLayer() {
  // One below the debug canvas, which therefore stays on top of the coins.
  constexpr int kOverWindows = CanvasOrders::Debug - 1;
  return Kit::ScreenCanvas("FlyingCurrency", kOverWindows)
      .With<RewadCoins>({.RewardItemUI = RewardIcon,
                         .maxCount = 40,
                         .minDuration = 0.25f,
                         .maxDuration = 0.55f,
                         .easeType = Ease::InCubic,
                         .CoinSound = "Sound/Interface/Coin"});
}

Builder CurrencyCounters(const Place& place) {
  CurrenciesUI::Settings parts;
  // Three buttons of 300 and two gaps of 20 make up the 940.
  const Builder row = Kit::Row("CurrenciesUI", place.Size(940.f, 96.f), 20.f)
                          .With<CanvasGroup>()
                          .Into(parts.group)
                          .Children({Counter("Exp", "SpriteBase/Currencies/XP", parts.ExpButton, parts.ExpText),
                                     Counter("Sc", "SpriteBase/Currencies/SC", parts.ScButton, parts.ScText),
                                     Counter("Hc", "SpriteBase/Currencies/HC", parts.HcButton, parts.HcText)});
  return row.With<CurrenciesUI>(parts);
}

Builder NotificationLine() {
  NotificationPanel::Settings parts;
  // The line and the backdrop are siblings, so growing from 0.6 to 1 scales the message and its
  // badge but not the backdrop.
  const Builder line =
      Kit::Picture("Line", Centre().Size(1080.f, 190.f), "Kit/Panel/Cream")
          .With<ScaleOnActivate>({.Speed = 16.f, .StartScale = Vec3(0.6f), .EndScale = Vec3(1.f)})
          .Child(Kit::Badge("Alert", "!", CentredOn({0.f, 0.5f}, 100.f, 4.f).Size(108.f, 100.f)))
          .Child(Kit::Text("Message", Stretch(180, 24, 60, 32), "", Kit::Body(52.f)).Into(parts.NotificationMessage));
  const Builder panel =
      Kit::Box("NotificationPanel").Children({Kit::Backdrop("TapToExit").Into(parts.TapToExit), line});
  return panel.With<NotificationPanel>(parts).Hidden();
}

Builder ScreenFlash() {
  return Kit::Wash("ScreenFlash", Stretch(), kWhite.WithAlpha(0.f)).With<UI_FlashEffect>({.fadeSpeed = 2.f});
}

Builder EmojiBubble(int side, const Place& place) {
  constexpr Vec2 kSize{190.f, 190.f};
  constexpr Vec2 kTailTip{0.2f, 0.97f};
  const bool left = side == kPlayerSide;
  // On the player's side the tip is 38 from the left edge of the 190 wide bubble; on the other
  // side x becomes 0.8, so it is 38 from the right edge.
  const Vec2 tip{left ? kTailTip.x : 1.f - kTailTip.x, kTailTip.y};
  const Place hanging{place.anchorMin, place.anchorMax, tip, place.position, kSize};

  EmojiControllerUI::Settings parts;
  // The balloon shares the tip as its pivot and so swells out of the tail. Only the shape is
  // mirrored for the other side: the emoji keeps its look, and the balloon's scale stays positive
  // for the animation.
  const Builder balloon = Kit::Box("Balloon", Stretch().Pivot(tip.x, tip.y))
                              .Child(Kit::Picture("Shape", Stretch(), "Kit/Emoji/Bubble").Scale(left ? 1.f : -1.f, 1.f))
                              .Child(Kit::Picture("Emoji", Centre(0.f, -14.f).Size(124.f)).Into(parts.EmojiUI));
  const Builder bubble =
      Kit::Box("EmojiBubble", hanging).Child(balloon).With<Animator>({BubbleMotion()}).Into(parts.m_Anim);
  return bubble.With<EmojiControllerUI>(parts).Hidden();
}

}  // namespace driftshot
