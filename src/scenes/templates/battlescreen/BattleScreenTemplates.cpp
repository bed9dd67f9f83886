/*
 * Builds the texts that come and go in a battle: damage numbers in the world, and hit words,
 * special shot lines and taunts on the screen. The builders mostly make their labels first, add
 * them to the tree, and then pass the same labels to the component that will drive them.
 * `AddBattleScreenTemplates` puts four of these functions into the template list, while the taunt
 * bubble is left to callers of the header.
 */
#include <fmt/format.h>

#include "battle/screen/widgets/FloatDamage.hpp"
#include "battle/screen/widgets/RewardingText.hpp"
#include "battle/screen/widgets/SpecialShotPooling.hpp"
#include "battle/screen/widgets/TrashTalkPopUp.hpp"
#include "core/Layers.hpp"
#include "data/design/TemplateList.hpp"
#include "effects/placement/Callout.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/text/WorldText.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/battlescreen/BattleScreen.hpp"

namespace driftshot {
namespace {

Builder WorldLettering(std::string name, float size) {
  constexpr int kInFrontOfEffects = 500;
  TextStyle style = Kit::Display(size).Tinted(Palette::Gold);
  // The sizes asked for here are 0.55 and 0.3, and a lower bound of zero cannot raise them.
  style.minSize = 0.f;
  style.outline = 0.16f;
  return Build(std::move(name))
      .With<WorldText>({.style = style, .sortingLayer = SortingLayers::Effects, .order = kInFrontOfEffects});
}

/// Jumps out of the hit to a free place, too large for a moment, and drifts on upwards. The number comes first.
Builder Rising(std::initializer_list<Builder> texts) {
  // The keys are offsets from the resting scale: it starts at 0.3, overshoots to 1.2 at 0.16
  // seconds and settles at 1 by 0.3 seconds.
  const Curve pop = Curve::Smooth({{0.f, -0.7f}, {0.16f, 0.2f}, {0.3f, 0.f}});
  const AnimationClip rise{.length = 1.5f,
                           .tracks = {{"", Channel::Y, Curve::Smooth({{0.f, 0.f}, {1.5f, 0.2f}})},
                                      {"", Channel::ScaleX, pop},
                                      {"", Channel::ScaleY, pop}}};
  // The clip animates the inner object and `Callout` sits on the outer one, so placing the text
  // and letting it drift do not fight over one position. The first text is read without a check,
  // so the list must not be empty.
  return Build("Callout")
      .Child(Build("Rising").Angle(4.f).Children(texts).With<Animator>({Animator::Playing(rise)}))
      .With<Callout>({.text = texts.begin()->Get<WorldText>(), .offset = {0.f, 0.9f}});
}

Builder DamageNumber() {
  // A builder is a handle: after `number` has joined the tree it still refers to the same object,
  // from which the component below takes its text.
  const Builder number = WorldLettering("Number", 0.55f);
  return Build("FloatDamage").Child(Rising({number})).With<FloatDamage>([&](FloatDamage& damage) {
    damage.floatText = number.Get<WorldText>();
  });
}

Builder NamedDamageNumber() {
  const Builder number = WorldLettering("Number", 0.55f);
  // Stands 0.48 above the number, and goes second into `Rising`, which gives its first text to the
  // `Callout`.
  const Builder name = WorldLettering("Name", 0.3f).At(0.f, 0.48f);
  return Build("FloatDamageClanMember")
      .Child(Rising({number, name}))
      .With<FloatDamageClanMember>([&](FloatDamageClanMember& damage) {
        damage.floatText = number.Get<WorldText>();
        damage.floatNameText = name.Get<WorldText>();
      });
}

// Counts from 1, so the stem "HIT_WORD_LOW_" with a count of 5 gives HIT_WORD_LOW_1 to
// HIT_WORD_LOW_5. These are keys, not words to show. A count of 0 gives an empty list.
std::vector<std::string> NumberedKeys(std::string_view stem, int count) {
  std::vector<std::string> keys;
  for (int i = 1; i <= count; ++i) keys.push_back(fmt::format("{}{}", stem, i));
  return keys;
}

Builder HitWord() {
  Kit::Style lettering = Kit::Display(96);
  lettering.shadow = {0.f, -0.11f};
  return Kit::Text("RewardingWord", Centre().Size(1000, 170), "", lettering)
      .Angle(4.f)
      .Scale(0.f)
      .With<RewardingText>([](RewardingText& word) {
        // Begins at 0 like the scale set above, so the word does not flash at full size first. It
        // swells to 1.25, dips to 0.95 and rests at 1.
        word.AnimCurve = Curve::Smooth({{0.f, 0.f}, {0.3f, 1.25f}, {0.55f, 0.95f}, {0.75f, 1.f}});
        word.AnimSpeedCurve = Curve::Linear({{0.f, 1.6f}, {1.f, 0.4f}});
        word.ScaleSpeed = 1.5f;
        word.MoveSpeed = 30.f;
        word.LowDamageHitColor = kWhite;
        word.LowDamageHitShadow = Color::Hex(0x2a76d2);
        word.LowDamageWords = NumberedKeys("HIT_WORD_LOW_", 5);
        word.HighDamageHitColor = Palette::Gold;
        word.HighDamageHitShadow = Color::Hex(0xb8303a);
        word.HighDamageHit = NumberedKeys("HIT_WORD_HIGH_", 5);
      });
}

}  // namespace

Builder SpecialShotLine() {
  constexpr Vec2 kSize{560.f, 76.f};
  // The insets keep clear of the neighbours: the star ends at 84, before 96, and the score with
  // its margin takes 148 of the 150 on the right.
  const Builder title = Kit::Text("Title", Stretch(96, 0, 150, 2), "", Kit::Display(38).Left());
  const Builder score =
      Kit::Text("Score", Right(-28, 1).Size(120, kSize.y), "", Kit::Display(44).Right().Tinted(Palette::Gold));
  const Builder box = Kit::Capsule("Container", Left().Size(kSize), "Kit/Panel/Track", kSize.y)
                          .Children({Kit::Picture("Star", Left(-6, 3).Size(90), Kit::Icon("Star")), title, score});
  // The outer slot is what a layout places. The box inside is handed over as `Container`, so it
  // can be moved without the layout putting it back.
  return Kit::Box("SpecialShotSlot", Centre().Size(kSize))
      .With<CanvasGroup>({.alpha = 0.f})
      .Child(box)
      .With<SpecialShotSlotUI>([&](SpecialShotSlotUI& line) {
        line.TitleText = title.Get<Label>();
        line.ScoreText = score.Get<Label>();
        // The group sits on the slot itself and was added before this component, so it can be
        // found here.
        line.BoardUI = line.Object().Get<CanvasGroup>();
        line.Container = box.Get<RectTransform>();
      });
}

Builder TrashTalkBubble() {
  Ref<Label> taunt;
  // The pivot is the middle of the lower edge, so the bubble is scaled from the side where its
  // tail hangs.
  return Kit::Panel("TrashTalkPopUp", Centre().Size(600, 190).Pivot(0.5f, 0.f), Kit::Surface::Card)
      .Child(Kit::Picture("Tail", Bottom(0, -36).Size(64, 48), "Kit/Shape/BubbleTail"))
      .Child(Kit::Text("Text", Stretch(30, 20), Loc("INGAME_TAUNT"), Kit::Body(46)).Into(taunt))
      .With<TrashTalkPopUp>([&](TrashTalkPopUp& bubble) { bubble.Text = taunt; });
}

// The functions themselves are stored, so nothing is built until a template is called.
void AddBattleScreenTemplates(TemplateList& list) {
  list.FloatDamagePrefab = DamageNumber;
  list.FloatDamageClanMemberPrefab = NamedDamageNumber;
  list.RewardingWordText = HitWord;
  list.SpecialShotSlot = SpecialShotLine;
}

}  // namespace driftshot
