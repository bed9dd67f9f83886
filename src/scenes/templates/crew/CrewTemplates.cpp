/*
 * Builds the object tree of a crew member and a few small prefabs around it, and hands their
 * builders to the template list. The member's root gets its components first; the builders of its
 * parts then receive the CrewMember and, through Into, fill its references while the tree is put
 * together. The list stores functions, so filling it builds no objects.
 */
#include "scenes/templates/crew/CrewTemplates.hpp"

#include "core/Layers.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/FacialExpression.hpp"
#include "crew/walking/CrewTargetPosition.hpp"
#include "crew/weapons/WeaponTrajectory.hpp"
#include "effects/placement/MU_Raycast.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "raft/grid/Dragable.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/crew/CrewParts.hpp"

namespace driftshot {
namespace {

constexpr Vec2 kBodySize{0.5f, 0.82f};
// With the size above, the box reaches from -0.435 to 0.385 in height, a little lower below the
// origin than above it.
constexpr Vec2 kBodyOffset{0.f, -0.025f};
/// So heavy that a ball hardly moves it; a hit throws it with a push of its own.
constexpr float kMass = 100.f;

Builder ScaredFace() {
  const Builder face = Face("Scared");
  // Looks a renderer up by the name of its object, so the names used below must match the children
  // that Face gives the head.
  const auto part = [&](std::string_view name) { return face.Object()->FindChild(name)->Get<SpriteRenderer>(); };
  return face.With<FacialExpression>([&](FacialExpression& expression) {
    expression._FacialList = {{{"SpriteBase/Crew/ScaredEye"}, {"SpriteBase/Crew/ScaredMouth"}}};
    expression.EyeRendere_L = {part("LeftEye")};
    expression.EyeRendere_R = {part("RightEye")};
    expression.MouthRenderer = {part("Mouth")};
  });
}

// The motion sits on the inner letter, so the outer object can be placed by the part's
// LocalPosition without the sway working on the same transform.
Builder Snore() {
  return Build("LetterZ").Child(Build("Letter")
                                    .With<SpriteRenderer>({.sprite = "SpriteBase/Crew/LetterZ", .order = 15})
                                    .With<Kit::IdleMotion>({.sway = {0.f, 0.03f}, .pulse = 0.15f, .period = 1.8f}));
}

Builder HomeMarker() {
  return Build("CrewTargetPosition")
      .Layer(Layers::CharacterTarget)
      .With<CircleCollider>({.radius = 0.2f, .isTrigger = true})
      .With<CrewTargetPosition>();
}

/// The low, middle and high ray of one side. Each starts just outside the shooter, and runs along the underside of
/// the ball that would be fired at its angle.
Builder Arcs(std::string name, bool leftwards) {
  struct Arc {
    const char* name;
    float angle;
    float height;
  };
  constexpr Arc kArcs[] = {{"Low", 20.f, -0.05f}, {"Middle", 24.5f, 0.02f}, {"High", 38.f, 0.29f}};
  constexpr float kStart = 0.3f;

  const Builder arcs = Build(std::move(name));
  for (const Arc& arc : kArcs) {
    // The left side is the right one mirrored: Low starts at x 0.3 with angle 20 on the right, and
    // at x -0.3 with angle 160 on the left, at the same height.
    arcs.Child(Build(arc.name)
                   .At(leftwards ? -kStart : kStart, arc.height)
                   .Angle(leftwards ? 180.f - arc.angle : arc.angle)
                   .With<MU_Raycast>(
                       {.MaxRayDistance = 5.f, .SphereScale = 0.05f, .Obstacles = {Layers::Raft, Layers::Character}}));
  }
  return arcs;
}

Builder LineOfFireProbe() { return Build("AI_ShootRaycast").Children({Arcs("Left", true), Arcs("Right", false)}); }

}  // namespace

Builder CrewMemberTemplate() {
  // It only starts to fall once a battle has made its body dynamic.
  const Builder root = Build("CrewMember")
                           .Tag(Tags::Player)
                           .Layer(Layers::Character)
                           .With<Body>({.type = BodyType::Kinematic, .mass = kMass, .freezeRotation = true})
                           .With<BoxCollider>({.size = kBodySize, .offset = kBodyOffset})
                           .With<Dragable>({.type = Dragable::DragableType::Character})
                           .With<CrewMember>()
                           .With<CrewMemberHelper>();
  CrewMember& member = *root.Get<CrewMember>();
  root.Get<CrewMemberHelper>()->Member = member;
  // The function itself is stored, not its result, so no band is built along with the member.
  member._aim.aimDragTemplate = AimDragBand;

  // The sockets lie 0.25 either side of the origin, which is half the body's width, so they sit on
  // the edges of its collider. Keep them in step with kBodySize.
  return root.Children({
      CrewRig(member).With<Animator>({CrewAnimations()}).Into(member.anim),
      Build("front_Socket").At(0.25f, 0.f).Into(member._sockets.front_Socket),
      Build("rear_socket").At(-0.25f, 0.f).Into(member._sockets.rear_socket),
      Build("WeaponTrajectory").With<WeaponTrajectory>().Into(member._WeaponTrajectory),
      AimGuides(member),
      OverheadSigns(member),
      Afflictions(member),
  });
}

void AddCrewTemplates(TemplateList& templates) {
  templates.CrewMember = CrewMemberTemplate;
  // To the left is behind a member that faces right, and -0.4 is clear of the body, whose edge is
  // at -0.25.
  templates._CrewExtraParts = {{.Prefab = Snore, .LocalPosition = {-0.4f, 0.12f, 0.f}}};
  templates.FacialExpression = ScaredFace;
  templates.CrewTargetPosition = HomeMarker;
  templates.AI_ShootRaycast = LineOfFireProbe;
  templates.CrewGetHitEffect = CrewHitEffect;
  templates.CrewMemberSimpleHitUI = HitText;
  templates.CrewMemberHeadshotUI = HeadshotText;
}

}  // namespace driftshot
