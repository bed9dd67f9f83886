/*
 * Builds the signs that go with a crew member's turn: the aiming guides, the health bar, name,
 * arrow and readouts overhead, and the rubber band drawn while aiming. Small helpers make a
 * sprite, a text or a row of dots in the layer of effects, and the larger functions arrange these
 * and link them to the member, its helper or a component that drives them. Most parts start hidden
 * or clear and wait for those owners to show them. The guides need the rig's hand, so the rig
 * comes first.
 */
#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/aiming/AimReadouts.hpp"
#include "crew/aiming/RubberBand.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/WorldText.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/crew/CrewParts.hpp"
#include "scenes/templates/crew/CrewTemplates.hpp"

namespace driftshot {
namespace {

/// Within the layer of effects, from the back to the front.
enum Order { kHealthBar = 20, kBand = 30, kTag = 40, kGhosts = 50, kDots, kReadouts = 60 };

// The length of each row: the aim, its ghosts and the laser.
constexpr int kDotCount = 12;
/// The dots shrink with their distance from the muzzle.
constexpr float kFirstDotScale = 1.75f;
constexpr float kLastDotScale = 1.2f;
constexpr float kLaserDotGap = 0.5f;

// Callers add small steps to an Order to stack the pieces of one sign. The health bar takes 20 to
// 23 and the drag band 30 to 33, so more than ten steps would run into the next sign.
Builder Sign(std::string name, Sprite sprite, int order, Color color = kWhite) {
  return Build(std::move(name))
      .With<SpriteRenderer>({.sprite = sprite, .color = color, .sortingLayer = SortingLayers::Effects, .order = order});
}

// Starts with no text of its own; whoever gets the reference writes it.
Builder Lettering(std::string name, float size, int order, Color color = kWhite) {
  const TextStyle style{
      .size = size, .color = color, .outline = 0.16f, .outlineColor = Palette::Outline, .wrap = false};
  return Build(std::move(name))
      .With<WorldText>({.style = style, .sortingLayer = SortingLayers::Effects, .order = order});
}

// Adds its dots to the end of the list, nearest the muzzle first. With a gap of 0 they all start
// on one spot and have to be spread out by the owner of the list.
Builder DotRow(std::string name, int order, Color color, float gap, std::vector<Ref<SceneObject>>& dots) {
  const Builder row = Build(std::move(name)).Hidden();
  for (int i = 0; i < kDotCount; ++i) {
    // The float in the divisor keeps this from being a division of integers, which would give 0
    // for all but the last dot. Each dot is 0.05 smaller than the one before: 1.75, 1.7, and so on
    // down to 1.2.
    const float scale = Lerp(kFirstDotScale, kLastDotScale, i / (kDotCount - 1.f));
    // The row is a handle to its object, so the child is added even though the result of the call
    // isn't used.
    row.Child(
        Sign("Dot", "SpriteBase/Markers/AimDot", order, color).At(gap * i, 0.f).Scale(scale).Into(dots.emplace_back()));
  }
  return row;
}

Builder HealthBar(CrewMember& member) {
  const Sprite fill = "SpriteBase/CrewSigns/BarFill";
  // Places the fills by the bar's left end: one of width 1 goes to -0.5. Scaling a fill along x
  // leaves this point where it is.
  const float left = -fill.WorldSize().x / 2.f;
  // The red fill lies beneath the green one, and is seen only where that no longer covers it. The
  // flash lies over both and starts fully clear.
  return Sign("HealthBar", "SpriteBase/CrewSigns/BarBack", kHealthBar)
      .Hidden()
      .Into(member.hpObject)
      .Child(Sign("RedFill", fill, kHealthBar + 1, Palette::Danger).At(left, 0.f).Into(member.HpBarRed))
      .Child(Sign("Fill", fill, kHealthBar + 2, Palette::Go).At(left, 0.f).Into(member.hpBar))
      .Child(Sign("Flash", fill, kHealthBar + 3, kWhite.WithAlpha(0.f))
                 .At(left, 0.f)
                 .With<UI_FlashEffect>({.UiType = UI_FlashEffect::UI_Type::SpriteRender, .fadeSpeed = 4.f})
                 .Into(member.HealthFlashEffect));
}

// Works for any tracker that has the fields _CrewMember and _Text. The tracker sits on the same
// object as the text that it writes to.
template <class Tracker>
Builder Readout(std::string name, CrewMember& member, Color color) {
  const Builder text = Lettering(std::move(name), 0.3f, kReadouts + 1, color);
  return text.With<Tracker>([&](Tracker& tracker) {
    tracker._CrewMember = member;
    tracker._Text = text.Get<WorldText>();
  });
}

/// A plate that grows from the tip of its tail.
Builder Readouts(CrewMember& member) {
  // The plate is raised by 0.34 above the root, so the root is the tip of the tail, and scaling it
  // makes the plate grow from there.
  return Build("Readouts")
      .Hidden()
      .Child(Sign("Plate", "SpriteBase/CrewSigns/Plate", kReadouts)
                 .At(0.f, 0.34f)
                 .Child(Readout<WeaponAngleTracker>("Angle", member, kWhite).At(-0.31f, 0.f))
                 .Child(Readout<WeaponPowerTracker>("Power", member, Palette::Gold).At(0.58f, 0.f)));
}

}  // namespace

Builder AimGuides(CrewMember& member) {
  // The helper must be on the member's object by now, since it is used without a check.
  CrewMemberHelper& helper = *member.Object().Get<CrewMemberHelper>();
  // These hang from the hand, so they turn with the weapon by themselves. The socket must have
  // been filled by the rig. Its scale of 1.15 applies here too, so the laser's gap of 0.5 comes
  // out as 0.575.
  Builder(member._sockets.handR_socket)
      .Child(Build("ShootPoint").At(kMuzzle).Angle(90.f).Into(helper.ShootPoint))
      .Child(DotRow("LazerGunAim", kDots, kWhite, kLaserDotGap, helper.LazerDots).At(kMuzzle).Into(helper.LazerGunAim))
      .Child(Sign("MachineGunCone", "SpriteBase/Markers/Cone", kDots)
                 .At(kMuzzle)
                 .Scale(1.6f, 1.3f)
                 .Hidden()
                 .Into(helper.MachineGunCone));

  // The ghosts are unseen until there has been a shot for them to remember.
  return Build("AimGuides")
      .Child(DotRow("AimDots", kDots, kWhite, 0.f, helper.Dots).Into(helper.AimDotsParent))
      .Child(DotRow("GhostAimDots", kGhosts, kClear, 0.f, helper.PrevDots).Into(helper.GhostAimDotsParent));
}

Builder OverheadSigns(CrewMember& member) {
  constexpr float kArrowScale = 0.9f;
  constexpr Vec2 kArrowSway{0.f, 0.07f};
  const Sprite arrowPicture = "SpriteBase/Markers/TurnArrow";
  // Two objects, so that hiding and placing work on the outer one while the idle motion sways the
  // inner one.
  const Builder arrow = Build("TurnArrow")
                            .At(0.f, 1.24f)
                            .Hidden()
                            .Child(Sign("Arrow", arrowPicture, kTag)
                                       .Scale(kArrowScale)
                                       .With<Kit::IdleMotion>({.sway = kArrowSway, .period = 0.8f}));
  // Kept in a variable, like the arrow, because AimSigns needs a reference to it after it has
  // become a child.
  const Builder readouts = Readouts(member).At(-0.1f, 1.2f);
  return Build("Signs")
      .Children({HealthBar(member).At(0.f, 0.78f),
                 Lettering("WeaponName", 0.27f, kTag, Palette::Cream).At(0.f, 1.02f).Into(member._WeaponName), arrow,
                 readouts})
      .With<AimSigns>([&](AimSigns& signs) {
        signs.Member = member;
        signs.TurnArrow = arrow.Object();
        const Rect picture = arrowPicture.Bounds();
        // The room the arrow takes up with its sway: the picture at its scale, widened by the sway
        // both ways. A picture that reaches from -0.5 to 0.5 in height gives -0.52 to 0.52. A
        // change to the scale or the sway carries over, as both use the same constants.
        signs.TurnArrowArea = {kArrowScale * picture.min - kArrowSway, kArrowScale * picture.max + kArrowSway};
        signs.Readouts = readouts.Object();
      });
}

// Takes no member, unlike the other signs; the RubberBand is given just its own parts.
Builder AimDragBand() {
  const RibbonStyle rubber{.width = {0.16f, 0.38f}, .sprite = "SpriteBase/CrewSigns/Band"};
  // Narrower than the rubber at both widths, so that an edge of the band stays visible around the
  // chevrons.
  const RibbonStyle chevrons{
      .width = {0.11f, 0.26f}, .sprite = "SpriteBase/CrewSigns/Chevron", .tileLength = 0.5f, .scrollSpeed = -2.5f};
  const Builder line =
      Build("Line").With<LineRenderer>({.style = rubber, .sortingLayer = SortingLayers::Effects, .order = kBand});
  const Builder arrows = Build("Arrows").With<LineRenderer>(
      {.style = chevrons, .sortingLayer = SortingLayers::Effects, .order = kBand + 1});
  const Builder anchor = Sign("Anchor", "SpriteBase/CrewSigns/Anchor", kBand + 2).Scale(0.8f);
  const Builder grip = Sign("Grip", "SpriteBase/CrewSigns/Grip", kBand + 3).Scale(0.8f);

  return Build("AimDragBand").Children({line, arrows, anchor, grip}).With<RubberBand>([&](RubberBand& band) {
    band.Line = line.Get<LineRenderer>();
    band.LineArrows = arrows.Get<LineRenderer>();
    band.FollowFingerIcon = grip.Get<SpriteRenderer>();
    band.AnchorIcon = anchor.Get<SpriteRenderer>();
    // Runs from Go to Danger as a scale of strength. Go stands twice, so the first step changes
    // nothing.
    band.BandColor = {Palette::Go, Palette::Go, Color::Hex(0xffe84a), Color::Hex(0xff8c2e), Palette::Danger};
  });
}

}  // namespace driftshot
