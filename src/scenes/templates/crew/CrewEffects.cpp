/*
 * Builds the effects around crew members: the burst of a hit, the words that pop up over it,
 * healing, the aura of a team attack, and the signs of ice, ink and sleep. The hit, the words and
 * the healing are objects of their own, with a timer that removes them once their particles or
 * animation are done. The aura loops and has no timer. The afflictions are instead built into a
 * member, start out unseen or silent, and are linked to the member's fields so that it can start
 * them later.
 */
#include "core/Layers.hpp"
#include "core/locale/LocaleManager.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "effects/placement/Callout.hpp"
#include "effects/relays/EventRelays.hpp"
#include "effects/relays/TimerDestroy.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/WorldText.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/crew/CrewParts.hpp"
#include "scenes/templates/crew/CrewTemplates.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"

namespace driftshot {
namespace {

using Fx::Emitter;
using Fx::Picture;

// Above the signs over a member's head, which share the layer of effects and go up to 61.
constexpr int kShoutOrder = 70;
// Both the length of the animation and the life of the object, so that a word is removed just as
// it has shrunk to nothing.
constexpr float kShoutTime = 1.1f;
/// Above the damage numbers, and above a member at the top of its hop.
constexpr Vec2 kHeadline{0.f, 2.f};
constexpr Color kInk = Color::Hex(0x352a5e);
// Also the colour of the word for a double hit.
constexpr Color kIce = Color::Hex(0xb9ecff);

/// A burst of bits that waits to be played.
Builder Shatter(std::string name, const std::string& picture, Color color) {
  // With playOnEnable off, building or enabling the member throws no bits. Whoever holds the
  // reference has to play the emitter when the time comes.
  return Emitter(std::move(name), {.sprites = {Picture(picture)},
                                   .burst = 14,
                                   .shape = EmitterShape::Disc(0.3f),
                                   .lifetime = {0.5f, 0.8f},
                                   .speed = {1.5f, 3.5f},
                                   .size = {0.12f, 0.26f},
                                   .spin = {-300.f, 300.f},
                                   .color = color,
                                   .gravity = 9.f,
                                   .colorOverLife = FadeOut(0.6f),
                                   .playOnEnable = false});
}

/// A word that springs up over a member, hangs there, and shrinks away. It replaces the last of its kind.
Builder Shout(std::string name, std::string_view key, float size, Color color, Vec2 rest, float tilt) {
  // These are offsets from full size: -1 is nothing, and 0.15 is 15 percent too big. So the word
  // shoots up to 1.15 at 0.16 s, dips to 0.96, rests at 1 from 0.34 s, swells slowly to 1.04 and
  // then collapses.
  const Curve spring =
      Curve::Smooth({{0.f, -1.f}, {0.16f, 0.15f}, {0.26f, -0.04f}, {0.34f, 0.f}, {0.9f, 0.04f}, {kShoutTime, -1.f}});
  // The scales share one curve so that the letters keep their proportions. Meanwhile the word
  // drifts up by 0.12 over its whole life.
  const AnimationClip clip{kShoutTime,
                           false,
                           {{"", Channel::ScaleX, spring},
                            {"", Channel::ScaleY, spring},
                            {"", Channel::Y, Curve::Smooth({{0.f, 0.f}, {kShoutTime, 0.12f}})}}};
  const TextStyle style{.size = size,
                        .color = color,
                        .outline = 0.17f,
                        .outlineColor = Palette::Outline,
                        .shadow = {0.f, -0.07f},
                        .shadowColor = Palette::Outline,
                        .wrap = false};
  // The animation is on the word and the Callout on its parent, so the pop and the drift work
  // inside the callout and don't fight over its position.
  const Builder word =
      Build("Word")
          .Angle(tilt)
          .With<WorldText>({LocaleManager::GetLocaString(key), style, SortingLayers::Effects, kShoutOrder})
          .With<Animator>({Animator::Playing(clip)});
  // The key doubles as the callout's topic, which is what makes two words count as the same kind.
  const Builder callout = Build("Callout").Child(word).With<Callout>({word.Get<WorldText>(), rest, std::string(key)});
  return Build(std::move(name)).Child(callout).With<TimerDestroy>({kShoutTime});
}

}  // namespace

// The timer of 1 s outlasts the longest star, which lives 0.8 s. Particles that are to live longer
// need a longer timer, or they vanish in mid-air.
Builder CrewHitEffect() {
  // Its x axis points at the blow, so the sparks fly out along the other end.
  return Build("CrewGetHitEffect")
      .With<TimerDestroy>({1.f})
      .Child(Fx::Pop("Burst", Palette::Cream, 1.1f))
      .Child(Emitter("Sparks", {.sprites = {Picture("Spark")},
                                .burst = 7,
                                .lifetime = {0.15f, 0.3f},
                                .speed = {4.f, 7.f},
                                .direction = 180.f,
                                .spread = 110.f,
                                .size = {0.2f, 0.4f},
                                .drag = 4.f,
                                .sizeOverLife = {1.f, 0.f},
                                .faceTravel = true}))
      .Child(Emitter("Stars", {.sprites = {Picture("DizzyStar")},
                               .order = 1,
                               .burst = 5,
                               .lifetime = {0.55f, 0.8f},
                               .speed = {1.8f, 3.2f},
                               .size = {0.2f, 0.32f},
                               .spin = {-400.f, 400.f},
                               .gravity = 2.f,
                               .drag = 2.5f,
                               .sizeOverLife = {1.f, 1.f, 1.f, 0.f}}));
}

Builder HitText() {
  // Built as the plain word for a single hit: small, tilted and to the side of the member. The
  // events below turn it into a headline when the same shot has hit others before.
  const Builder text = Shout("CrewMemberSimpleHitUI", "CREW_HIT", 0.3f, Palette::Cream, {0.95f, 0.15f}, -8.f);
  const Ref<WorldText> word = text.Object()->GetInChildren<WorldText>();
  const Ref<Callout> callout = text.Object()->GetInChildren<Callout>(Inactive::Include);
  // Makes the event for one size of combo. The list has an empty event at 0, so the first member
  // hit keeps the plain word. The second has one hit before it, takes event 1 and shows the
  // double; the third takes event 2, the triple.
  const auto saying = [word, callout](const char* key, float size, Color color) {
    // Copies what it captures, since the event runs long after this function has returned. The key
    // is kept as a bare pointer, which is fine for string literals, as they last as long as the
    // program; don't pass the text of a temporary string.
    return EventList(word, [=] {
      word->SetText(LocaleManager::GetLocaString(key));
      word->Style().size = size;
      word->SetColor(color);
      // Takes back the tilt of the plain word, so that a headline stands straight.
      word->Object().SetLocalAngle(0.f);
      callout->Offset = kHeadline;
      // The double, the triple and the mega share this topic in place of their own keys, so a
      // higher count takes the place of the lower one and they don't pile up at the same spot.
      callout->Topic = "Combo";
    });
  };
  // By how many members the shot has hit before this one.
  return text.With<EventsByIndex>(
      {.events = {EventList(), saying("CREW_HIT_DOUBLE", 0.42f, kIce), saying("CREW_HIT_TRIPLE", 0.46f, Palette::Go),
                  saying("CREW_HIT_MEGA", 0.5f, Palette::Gold)}});
}

// Stands at the same height as the combo words but keeps its own key as topic. The shockwave hangs
// from the root, so the word's spring doesn't scale it.
Builder HeadshotText() {
  return Shout("CrewMemberHeadshotUI", "CREW_HEADSHOT", 0.5f, Color::Hex(0xff8a66), kHeadline, 2.f)
      .Child(Fx::Shockwave(Palette::Gold, 1.8f, 0.35f).At(0.f, 0.2f));
}

// Crosses come out for 0.7 s and live for up to 1 s, so the last are gone by 1.7 s, before the
// timer ends at 2 s. With three at once and nine a second after that, there are about nine in all.
Builder HealEffect() {
  return Build("HealEffect")
      .With<TimerDestroy>({2.f})
      .Child(Fx::Shockwave(Palette::Go, 1.7f, 0.5f))
      .Child(Fx::Pop("Glow", Palette::Go.WithAlpha(0.35f), 2.f, 0.9f))
      .Child(Emitter("Crosses", {.sprites = {Picture("Heal")},
                                 .order = 1,
                                 .burst = 3,
                                 .rate = 9.f,
                                 .duration = 0.7f,
                                 .shape = EmitterShape::Box(0.8f, 0.6f),
                                 .lifetime = {0.7f, 1.f},
                                 .speed = {0.7f, 1.3f},
                                 .spread = 10.f,
                                 .size = {0.2f, 0.34f},
                                 .sway = 0.06f,
                                 .sizeOverLife = {0.f, 1.f, 1.f, 0.9f, 0.f}}));
}

Builder TeamAttackAura() {
  // Behind the whole crew. Its duration is how long it takes to die away.
  constexpr int kBehind = -10;
  // Three glows a second that live 0.8 s each overlap, so one fades in while another fades out and
  // the light pulses without going dark. They are not in world space, so they stay with the member
  // when it moves. The flames are one order higher, at -9, which is still behind the rig's
  // sprites, as those start at 0 in the same layer.
  return Emitter("TeamAttackAura",
                 {.sprites = {Picture("Glow")},
                  .sortingLayer = SortingLayers::Player,
                  .order = kBehind,
                  .burst = 1,
                  .rate = 3.f,
                  .duration = 0.8f,
                  .loop = true,
                  .lifetime = 0.8f,
                  .size = 1.9f,
                  .color = Palette::Gold,
                  .colorOverLife = {kWhite.WithAlpha(0.f), kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.f)},
                  .worldSpace = false})
      .Child(Fx::Shockwave(Palette::Gold, 2.f, 0.4f))
      .Child(Emitter("Flames", {.sprites = {Picture("Flame")},
                                .sortingLayer = SortingLayers::Player,
                                .order = kBehind + 1,
                                .rate = 26.f,
                                .loop = true,
                                .shape = EmitterShape::Box(0.75f, 0.3f),
                                .lifetime = {0.45f, 0.7f},
                                .speed = {1.f, 1.7f},
                                .spread = 14.f,
                                .size = {0.3f, 0.5f},
                                .sizeOverLife = {0.5f, 1.f, 0.7f, 0.f}})
                 .At(0.f, -0.15f))
      .Child(Emitter("Sparkles", {.sprites = {Picture("Sparkle")},
                                  .rate = 8.f,
                                  .loop = true,
                                  .shape = EmitterShape::Box(0.9f, 0.7f),
                                  .lifetime = 0.6f,
                                  .speed = {0.8f, 1.6f},
                                  .spread = 10.f,
                                  .size = {0.12f, 0.22f},
                                  .color = Palette::Cream,
                                  .sizeOverLife = {0.f, 1.f, 0.f}}));
}

// The member's object must already have its CrewMemberHelper, because the snores are linked to a
// field of it.
Builder Afflictions(CrewMember& member) {
  // At 1.2 letters a second, each living 1.6 s, about two are in the air at a time.
  const Builder snores = Emitter("Sleep", {.sprites = {"SpriteBase/Crew/LetterZ"},
                                           .rate = 1.2f,
                                           .loop = true,
                                           .lifetime = 1.6f,
                                           .speed = 0.45f,
                                           .spread = 20.f,
                                           .size = 0.3f,
                                           .sway = 0.08f,
                                           .sizeOverLife = {0.4f, 1.f},
                                           .colorOverLife = FadeOut(0.6f),
                                           .playOnEnable = false});
  // The block of ice is a sprite and is switched by hiding and showing it, while the other three
  // are emitters that wait to be played. Into stores each one in the field through which it is
  // reached later.
  return Build("Afflictions")
      .Child(
          Build("IceBlock")
              .With<SpriteRenderer>({.sprite = "SpriteBase/CrewSigns/IceBlock", .sortingLayer = SortingLayers::Effects})
              .Hidden()
              .Into(member.IceBlockPS))
      .Child(Shatter("IceBlockBreak", "Chip", kIce).Into(member.IceBlockBreak))
      .Child(Shatter("InkGlue", "Drop", kInk).Into(member.InkGluePS))
      .Child(snores.At(0.2f, 0.5f).Into(member.Object().Get<CrewMemberHelper>()->SleepParticles));
}

}  // namespace driftshot
