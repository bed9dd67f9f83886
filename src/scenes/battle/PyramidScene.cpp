#include "scenes/battle/PyramidScene.hpp"

#include "battle/Sides.hpp"
#include "battle/pyramid/ProjectilePyramidWar.hpp"
#include "battle/pyramid/PyramidWarManager.hpp"
#include "core/GameManager.hpp"
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "crew/CrewMember.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/battle/Arena.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/crew/CrewTemplates.hpp"
#include "scenes/templates/weapons/ShotEffects.hpp"
#include "scenes/templates/worlds/SeaAndSky.hpp"

namespace driftshot {
namespace {

/// The opponent's volleys are made for this distance.
constexpr float kRaftX = 6.f;
/// How many crates each member of a crew stands on.
constexpr std::array kSteps{0, 1, 2, 1, 0};
constexpr float kOpponentDamage = 40.f;

/// A piercing ball passes through the first member that it meets.
Template Ball(const char* picture, Template hit, bool piercing) {
  return [=] {
    const Builder root = Build("PyramidBall").Layer(Layers::Projectile).With<ProjectilePyramidWar>();
    ProjectilePyramidWar& ball = *root.Get<ProjectilePyramidWar>();
    ball.Damage = kOpponentDamage;
    ball.HitEffect = hit;
    ball.WaterSplash = SmallSplash;
    return root
        .With<SpriteRenderer>(
            {.sprite = std::string("SpriteBase/Items/") + picture, .sortingLayer = SortingLayers::Projectile})
        .With<Body>({.continuous = true})
        .Into(ball._Rig)
        .With<CircleCollider>({.radius = 0.15f, .isTrigger = piercing, .restitution = 0.5f})
        .Disabled()
        .Into(ball.Collider);
  };
}

Builder Solid(std::string name, const std::string& picture, const BoxCollider::Settings& outline) {
  return Build(std::move(name))
      .Layer(Layers::Raft)
      .With<SpriteRenderer>({.sprite = "SpriteBase/" + picture, .sortingLayer = SortingLayers::Boat})
      .With<BoxCollider>(outline);
}

Builder Pyramid(PyramidWarManager& manager, int side) {
  const bool isPlayer = side == kPlayerSide;
  const std::string material = isPlayer ? "Wood" : "Metal";
  const Vec2 hull{kSteps.size() * kCellSize.x + kHullOverhang, kHullDepth};
  const Builder raft =
      Build(isPlayer ? "LeftRaft" : "RightRaft")
          .At(isPlayer ? -kRaftX : kRaftX, kRightDeck.y)
          .Scale(isPlayer ? 1.f : -1.f, 1.f)
          .Into(manager.RaftPivots[side])
          .Child(Solid("Hull", "Hulls/" + material + "_M", {.size = hull, .offset = {0.f, -hull.y / 2.f}}));

  PyramidWarManager::Teams& team = manager._Teams[side];
  team.Team = isPlayer ? "Player" : "Opponent";
  for (int column = 0; column < std::ssize(kSteps); ++column) {
    const auto cell = [&](int row) { return kCellSize * Vec2(column - (kSteps.size() - 1) / 2.f, row + 0.5f); };
    for (int row = 0; row < kSteps[column]; ++row) {
      raft.Child(Solid("Crate", "RaftPieces/Box_" + material + "_1x1", {.size = kCellSize}).At(cell(row)));
    }
    raft.Child(CrewMemberTemplate().At(cell(kSteps[column])).Edit<CrewMember>([&](CrewMember& member) {
      member._ControllerType = CrewMember::ControllerType::PyramidWar;
      member.m_PyramidWarMng = manager;
      member._PyramidWarTab = {.SkinIndex = 2 * column + side,
                               .WeaponIndex = column % static_cast<int>(manager.Projectiles.size())};
      team.CrewMembers.push_back(member);
    }));
  }
  return raft;
}

/// Keeps the banner shrunk to nothing until the win.
std::shared_ptr<const StateMachine> WinBanner() {
  const auto scaled = [](const Curve& change) {
    return AnimationClip{.length = 0.5f,
                         .tracks = {{"Banner", Channel::ScaleX, change}, {"Banner", Channel::ScaleY, change}}};
  };
  return std::make_shared<StateMachine>(
      StateMachine{{.states = {{"Hidden", scaled(Curve::Constant(-1.f))},
                               {"Win", scaled(Curve::Smooth({{0.f, -1.f}, {0.3f, 0.15f}, {0.5f, 0.f}}))}},
                    .transitions = {{.to = "Win", .trigger = "Win", .whenOn = "Winner", .blend = 0.f}}}});
}

}  // namespace

Builder PyramidScene() {
  const Builder root = Build("PyramidWar").With<PyramidWarManager>();
  PyramidWarManager& manager = *root.Get<PyramidWarManager>();
  manager.Templates = GameManager::Instance().Templates;
  manager.Projectiles = {Ball("Tennis Ball", TennisHit, false), Ball("Acid Ball", AcidHit, false),
                         Ball("Fire Ball", FireHit, false), Ball("Cannon Ball", CannonHit, true)};
  manager.AimMarker = AimDragBand;
  manager.PowerMin = 6.f;
  manager.PowerMax = 11.5f;

  const Builder camera = MainCamera(6.f).At(-kRaftX, 3.f).Into(manager._Cam);
  camera.Object()->SetInterpolated(true);
  return root.Children({
      camera,
      BattleBackdrop(),
      Boundaries(),
      Pyramid(manager, kPlayerSide),
      Pyramid(manager, kOpponentSide),
      Kit::ScreenCanvas("PyramidScreen")
          .Child(Kit::Ribbon("Banner", Centre(0, 260).Size(760, 124), Loc("PYRAMID_WIN"), Tone::Gold))
          .With<Animator>({.machine = WinBanner()})
          .Into(manager._Animator),
  });
}

}  // namespace driftshot
