/*
 * Builds the templates for hulls and for the pieces that stand on them. Both begin with
 * `RaftObject`, which adds the `Raft`, and the helpers then fill that component's fields as they
 * build health bars, cracks and shaking parts. Cracks are gathered in a local list while the
 * pictures are built, and `RaftWear` gets the list afterwards. A hull also carries its grid of
 * linked slots. Each template leaves a `destroyEffect` closure on the raft, which builds the
 * wreckage when it is called.
 */
#include <fmt/format.h>

#include "battle/Sides.hpp"
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "crew/walking/PathFinding.hpp"
#include "effects/animators/ShakeObject.hpp"
#include "effects/widgets/UI_FlashEffect.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/Raft.hpp"
#include "raft/RaftNames.hpp"
#include "raft/RaftWear.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"
#include "scenes/kit/Style.hpp"
#include "scenes/templates/raft/RaftTemplates.hpp"
#include "scenes/templates/raft/Wreckage.hpp"

namespace driftshot {
namespace {

using Outline = std::vector<Vec2>;
using Cracks = std::vector<RaftWear::Crack>;

/// By material, then by size. No hull is weaker than the largest of the material before it.
constexpr float kHullHealth[kRaftMaterialCount][kHullGrids.size()] = {
    {320, 400, 500}, {500, 580, 680}, {700, 820, 960}};
/// Of a piece that takes one cell, by material. Each further cell adds a share of it.
constexpr std::array kPieceHealth{50.f, 80.f, 120.f};
// A wooden piece of one cell has 80, and a tall one 80 x 1.6 = 128.
constexpr float kFurtherCellHealth = 0.6f;

/// Heavier than the crew, who would otherwise press a loose piece into the one below.
constexpr float kPieceMass = 200.f;

// Orders within the "Boat" layer.
constexpr int kMarkerOrder = -1;
constexpr int kHullOrder = 0;
constexpr int kPieceOrder = 1;
constexpr int kCrackOrder = 2;

// A piece's outline around its base cell's centre. It keeps clear of the neighbours that it must slide past, and
// leaves room for the skin that physics puts between two things that rest on each other.
constexpr float kSide = kCellSize.x / 2 - 0.025f;
constexpr float kFoot = -kCellSize.y / 2 + 0.015f;
constexpr float kTop = kCellSize.y / 2;
// Measured from the base cell's centre. It must stay below the piece's top, or the overhang's
// outline turns inside out.
constexpr float kOverhangUnderside = 0.6f;

// The side named is the low one: `Right` is high on the left and falls to the right.
enum class Slope { None, Right, Left };

/// By piece type id.
constexpr std::array kSlopes{Slope::None,  Slope::None, Slope::Right, Slope::Left,
                             Slope::Right, Slope::Left, Slope::None};

Sprite Part(std::string_view name) { return fmt::format("SpriteBase/RaftParts/{}", name); }

// Health bars

Builder BarLayer(std::string name, Color color, int order) {
  return Build(std::move(name))
      .With<SpriteRenderer>(
          {.sprite = Part("BarFill"), .color = color, .sortingLayer = SortingLayers::Effects, .order = order});
}

/// Scales from its left end.
Builder BarFill(std::string name, Color color, int order) {
  // The parent stands at the bar's left end and the child is moved back by as much, so at full
  // scale the fill is centred on 0. With the parent scaled to half across, the child's centre
  // moves from 0 to -0.18, while the left end stays at -0.36.
  constexpr float kHalfWidth = 0.36f;
  return Build(std::move(name)).At(-kHalfWidth, 0.f).Child(BarLayer("Fill", color, order).At(kHalfWidth, 0.f));
}

// Red lies under the health fill, so it shows wherever that is the shorter of the two. The flash
// lies over both and starts fully clear. The shake is added disabled, to be switched on through
// `ShakeHealthbar`.
Builder HealthBar(Raft& raft) {
  constexpr int kOrder = -20;
  return Build("HealthBar")
      .Hidden()
      .Into(raft.hpObject)
      .Child(
          Build("Frame")
              .With<SpriteRenderer>(
                  {.sprite = Part("BarFrame"), .sortingLayer = SortingLayers::Effects, .order = kOrder})
              .With<ShakeObject>({._time = 0.2f, ._distance = 0.05f})
              .Disabled()
              .Into(raft.ShakeHealthbar)
              .Children({BarFill("Red", Palette::Danger, kOrder + 1).Into(raft.HpBarRed),
                         BarFill("Health", Palette::Gold, kOrder + 2).Into(raft.hpBar),
                         BarLayer("Flash", kWhite.WithAlpha(0.f), kOrder + 3)
                             .With<UI_FlashEffect>({.UiType = UI_FlashEffect::UI_Type::SpriteRender, .fadeSpeed = 4.f})
                             .Into(raft.HealthFlashEffect)}));
}

// What hulls and pieces share

Builder RaftObject(std::string name, int material, float health) {
  return Build(std::move(name)).Tag(Tags::Boat).Layer(Layers::Raft).With<Raft>([&](Raft& raft) {
    raft.matType = static_cast<Raft::MaterialType>(material);
    raft.maxHp = health;
  });
}

// Shakes the given part and not the root, so the collider stays where it is. For a piece that part
// is its picture, for a hull just its cracks.
Builder Shaking(const Builder& part, Raft& raft) {
  return part.With<ShakeObject>({._time = 0.18f, ._distance = 0.06f}).Disabled().Into(raft.ShakeObjectSC);
}

// Adds the crack to `cracks` as well as returning its object, which starts hidden and without a
// picture. A slope has a single stage and a flat face three. One slope picture serves both sides,
// flipped for the left.
Builder Crack(Cracks& cracks, Slope slope, float opensAt) {
  const Builder crack = Build("Crack").Hidden().With<SpriteRenderer>(
      {.sortingLayer = SortingLayers::Boat, .order = kCrackOrder, .flipX = slope == Slope::Left});
  using Stages = std::vector<Sprite>;
  const Stages stages =
      slope == Slope::None ? Stages{Part("Crack1"), Part("Crack2"), Part("Crack3")} : Stages{Part("CrackSlope")};
  cracks.push_back({crack.Get<SpriteRenderer>(), stages, opensAt});
  return crack;
}

// Hulls

float ColumnX(HullGrid grid, int column) { return (column - (grid.columns - 1) / 2.f) * kCellSize.x; }

// Row 0 is centred half a cell above the hull's origin, so the origin is at deck level. The
// collider is a trigger, which lets pieces and crew pass through the cell.
Builder Cell(int row) {
  return Build(fmt::format("Slot{}", row))
      .Layer(Layers::RaftSlot)
      .At(0.f, (row + 0.5f) * kCellSize.y)
      .With<SpriteRenderer>({.sprite = Part("CellNormal"), .sortingLayer = SortingLayers::Boat, .order = kMarkerOrder})
      .With<BoxCollider>({.size = kCellSize, .isTrigger = true})
      .With<BoatSlot>();
}

// Cells are built column by column, from the bottom up, so the cell at column x and row y has
// index x * rows + y. The links below and the order of `slotsUI` both rest on this.
Builder Grid(HullGrid grid, Raft& hull) {
  const Builder container = Build("Slots");
  std::vector<Ref<BoatSlot>> cells;
  Ref<SlotArange> previous;
  for (int x = 0; x < grid.columns; ++x) {
    // Columns are spread evenly about 0: three of them stand at -1, 0 and 1 cell widths, four at
    // -1.5, -0.5, 0.5 and 1.5.
    const Builder column = Build(fmt::format("Column{}", x)).At(ColumnX(grid, x), 0.f).With<SlotArange>();
    container.Child(column);
    column.Get<SlotArange>()->leftSlots = previous;
    if (previous) previous->rightSlots = column.Get<SlotArange>();
    previous = column.Get<SlotArange>();

    for (int y = 0; y < grid.rows; ++y) {
      const Builder cell = Cell(y);
      column.Child(cell);
      const Ref<BoatSlot> slot = cell.Get<BoatSlot>();
      // The last cell added is the one beneath, except at the foot of a column, where it would be
      // the top of the column before. The check on y keeps those two from being linked.
      if (y > 0) (slot->downSlot = cells.back())->upSlot = slot;
      // This cell is not in the list yet, so going back by one column's rows finds its neighbour.
      // With three rows, at x = 2 and y = 1, the size is 7 and the index 4, which is x = 1, y = 1.
      if (x > 0) (slot->leftSlot = cells[cells.size() - grid.rows])->rightSlot = slot;
      cells.push_back(slot);
      hull.slotsUI.push_back(cell.Object());
    }
  }
  return container;
}

/// One under each column. They open one after another, in no plain order.
Builder HullCracks(HullGrid grid, Cracks& cracks) {
  // One for each column, so a hull may have six at most: `at` throws beyond that. Every second
  // crack is mirrored, to look less alike.
  constexpr std::array kOpenings{0.5f, 0.15f, 0.35f, 0.05f, 0.6f, 0.25f};
  const Builder holder = Build("Cracks");
  for (int x = 0; x < grid.columns; ++x) {
    holder.Child(
        Crack(cracks, Slope::None, kOpenings.at(x)).At(ColumnX(grid, x), -0.27f).Scale(x % 2 ? -0.7f : 0.7f, 0.6f));
  }
  return holder;
}

/// A hull as it looks once it has had all that it can take. It is drawn behind the sea's front.
Builder Hulk(const Sprite& picture, HullGrid grid) {
  Cracks cracks;
  const Builder hulk = Build("Hulk")
                           .With<SpriteRenderer>({.sprite = picture, .sortingLayer = SortingLayers::Boat})
                           .Child(HullCracks(grid, cracks));
  // The hulk has no `RaftWear` to open its cracks, so each is set to its last stage and shown
  // here.
  for (const RaftWear::Crack& crack : cracks) {
    crack.picture->SetSprite(crack.stages.back());
    crack.picture->Object().SetActive(true);
  }
  return hulk;
}

// Pieces

std::vector<Outline> PieceOutline(const PieceShape& shape, Slope slope) {
  // `eaves` is the height of a slope's low side: the foot of a piece of one cell, or the top of
  // the lower cell of a tall one.
  const float top = shape.isTall ? kTop + kCellSize.y : kTop;
  const float eaves = shape.isTall ? kTop : kFoot;
  Outline body{{-kSide, kFoot},
               {kSide, kFoot},
               {kSide, slope == Slope::Right ? eaves : top},
               {-kSide, slope == Slope::Left ? eaves : top}};
  // The low corner has come down to the foot, on top of the corner already there, so it is dropped
  // and a triangle is left. Corners run from the bottom left, anticlockwise: index 2 is the top
  // right and 3 the top left.
  if (slope != Slope::None && !shape.isTall) body.erase(body.begin() + (slope == Slope::Right ? 2 : 3));
  if (!shape.hasOverhang) return {body};
  // The arm is a polygon of its own, overlapping the body's top, because body and arm make an L,
  // which no one convex polygon can follow.
  const float tip = kSide + kCellSize.x;
  return {body, {{-kSide, kOverhangUnderside}, {tip, kOverhangUnderside}, {tip, top}, {-kSide, top}}};
}

/// With a crack for each of its cells.
Builder PiecePicture(int material, int typeId, Cracks& cracks) {
  const PieceShape& shape = kPieceShapes.at(typeId);
  const Builder picture =
      Build("Sprite").With<SpriteRenderer>({.sprite = "SpriteBase/RaftPieces/" + RaftPieceName(material, typeId),
                                            .sortingLayer = SortingLayers::Boat,
                                            .order = kPieceOrder});
  // The slope's crack belongs to the top cell, so on a tall piece it moves up by one and a flat
  // crack, turned half round, takes the base.
  picture.Child(Crack(cracks, kSlopes[typeId], 0.f).At(0.f, shape.isTall ? kCellSize.y : 0.f));
  if (shape.isTall) picture.Child(Crack(cracks, Slope::None, 0.25f).Angle(180.f));
  if (shape.hasOverhang) picture.Child(Crack(cracks, Slope::None, 0.4f).At(kCellSize.x, 0.98f).Scale(-1.f, 0.8f));
  return picture;
}

}  // namespace

Builder HullTemplate(int material, int size) {
  const HullGrid grid = kHullGrids.at(size);
  const Vec2 extent(grid.columns * kCellSize.x + kHullOverhang, kHullDepth);
  const Vec2 centre(0.f, -kHullDepth / 2);
  const std::string_view materialName = RaftMaterialName(material);

  const Builder hull = RaftObject(fmt::format("Hull{}{}X{}", materialName, grid.columns, grid.rows), material,
                                  kHullHealth[material][size]);
  Raft& raft = *hull.Get<Raft>();
  // Counts on from `Small`, so the enum, `kHullGrids` and the letters in "SML" must all run from
  // small to large.
  raft.raftSize = static_cast<Raft::RaftSize>(static_cast<int>(Raft::RaftSize::Small) + size);
  const Sprite picture = fmt::format("SpriteBase/Hulls/{}_{}", materialName, "SML"[size]);
  // Captures copies, since it runs long after this function has returned. The raft is held by a
  // `Ref` that is tested first: if the raft is gone, the effect is built as for the other side.
  raft.destroyEffect = [=, sunk = hull.Get<Raft>()] {
    return SinkingEffect(material, extent, Hulk(picture, grid), sunk && sunk->TeamIndex == kOpponentSide);
  };

  Cracks cracks;
  const Builder slots = Grid(grid, raft);
  hull.Children({slots, Shaking(HullCracks(grid, cracks), raft), HealthBar(raft).At(0.f, -0.85f).Scale(2.f, 1.4f),
                 AcidEffect(extent).At(centre)});
  // `RaftWear` has to come after the children, because building them is what fills `cracks`.
  return hull.With<SpriteRenderer>({.sprite = picture, .sortingLayer = SortingLayers::Boat, .order = kHullOrder})
      .With<BoxCollider>({.size = extent, .offset = centre})
      .With<PathFinding>([&](PathFinding& paths) { paths.SlotsParent = slots.Object(); })
      .With<RaftWear>({.cracks = cracks, .flash = 0.45f});
}

Builder PieceTemplate(int material, int typeId) {
  const PieceShape& shape = kPieceShapes.at(typeId);
  // Where the base cell's centre lies from the piece's origin. The picture, the collider and the
  // health bar are all moved by it to stay together.
  const Vec2 baseCell = -RaftPartsValues::kOffsets[typeId];
  // The flags count as 0 or 1: a tall piece without an overhang is 1 x 2 cells.
  const Vec2 extent = kCellSize * Vec2(1 + shape.hasOverhang, 1 + shape.isTall);
  const float health =
      std::round(kPieceHealth.at(material) * (1.f + kFurtherCellHealth * (shape.isTall + shape.hasOverhang)));

  const Builder piece = RaftObject(RaftPieceName(material, typeId), material, health);
  Raft& raft = *piece.Get<Raft>();
  raft.raftType = Raft::RaftType::Part;
  raft.RaftID = typeId;
  raft.destroyEffect = [=] { return BreakEffect(material, extent); };

  Cracks cracks;
  piece.Children({Shaking(PiecePicture(material, typeId, cracks).At(baseCell), raft),
                  HealthBar(raft).At(baseCell + Vec2(0.f, -0.26f)).Scale(0.85f),
                  AcidEffect({kCellSize.x, extent.y}).At(baseCell.x, 0.f)});
  // A static body ignores its mass and does not fall. The mass and the frozen axes matter once the
  // type is changed: the piece can then move just up and down, without turning.
  return piece.With<Body>({.type = BodyType::Static, .mass = kPieceMass, .freezeRotation = true, .freezeX = true})
      .With<PolygonCollider>({.parts = PieceOutline(shape, kSlopes[typeId]), .offset = baseCell})
      .With<Dragable>(
          {.type = Dragable::DragableType::RaftPiece, .id = typeId, .itemId = RaftPieceItemId(material, typeId)})
      .With<RaftWear>({.cracks = cracks});
}

}  // namespace driftshot
