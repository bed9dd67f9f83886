/*
 * Fills the template list with what a raft is built from: hulls, pieces, stickers, their drag
 * icons and the effects of breaking them. Entries are closures that build an object when called,
 * so nothing is made while the list is filled. Lists are filled in order of size, type id or
 * sticker index, and that position is also the id which the matching `Dragable` carries. The
 * crew's waiting places and the raft preview panel are built here too.
 */
#include "scenes/templates/raft/RaftTemplates.hpp"

#include <array>

#include <fmt/format.h>

#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/RaftCreator.hpp"
#include "raft/RaftNames.hpp"
#include "raft/RaftPreviewNames.hpp"
#include "raft/grid/Dragable.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/Templates.hpp"
#include "scenes/templates/raft/Wreckage.hpp"

namespace driftshot {
namespace {

using Kind = Dragable::DragableType;

/// Saved rafts name a sticker by its place in this list, so it may only ever grow at the end.
constexpr std::array kStickers{"ANCHOR", "BULLSEYE", "ISOLATION", "LIFEBUOY", "RADIATION", "SKULL",
                               "TYRE",   "WARNING",  "SEASTAR",   "LURE",     "XMAS1",     "XMAS2"};

/// In front of the pieces and their cracks.
constexpr int kStickerOrder = 4;

std::string StickerPicture(int index) { return fmt::format("SpriteBase/Stickers/{}", kStickers.at(index)); }

// Shared by a sticker and its icon, so that the two agree on index and item id. Index 5 gives
// "RAFT_STICKER_SKULL".
Dragable::Settings StickerDrag(int index) {
  return {Kind::Sticker, index, fmt::format("RAFT_STICKER_{}", kStickers.at(index))};
}

// Static and a trigger, so it neither falls nor pushes against anything.
Builder Sticker(int index) {
  return Build(StickerDrag(index).itemId)
      .Tag(Tags::RaftSticker)
      .Layer(Layers::RaftSticker)
      .With<SpriteRenderer>(
          {.sprite = StickerPicture(index), .sortingLayer = SortingLayers::Boat, .order = kStickerOrder})
      .With<Body>({.type = BodyType::Static})
      .With<CircleCollider>({.radius = 0.32f, .isTrigger = true})
      .With<Dragable>(StickerDrag(index));
}

// Returns a template, not an object. It keeps its own copies of the picture's name and the
// settings, which the caller passes as temporaries.
Template DragIcon(std::string picture, Dragable::Settings drag) {
  return [=] { return Kit::Picture("DragIcon", Centre().Size(130.f), picture).With<Dragable>(drag); };
}

/// Three places, one above the other, for crew who wait beside the raft.
Builder CharactersEdgePosition() {
  // Ids 0, 1 and 2 stand at heights 1.2, 0 and -1.2, so the first is at the top.
  const Builder holder = Build("CharactersEdgePosition");
  for (int id = 0; id < kRaftCrewSize; ++id)
    holder.Child(Build(fmt::format("CharEdgePos_{}", id)).At(0.f, 1.2f * (1 - id)));
  return holder;
}

// Hulls and pieces are stored by material, but the two effects at the end are appended, one to
// each list per call. Calls must therefore follow the order of the material numbers.
void AddMaterial(TemplateList& list, int material, std::vector<Template>& pieceIcons,
                 std::vector<Template>& hullIcons) {
  for (int size = 0; size < std::ssize(kHullGrids); ++size) {
    // Captured by value, so each closure keeps the size it was made with and not the loop's last
    // one.
    list.Hull(material, size) = [=] { return HullTemplate(material, size); };
    // The icon tells the size but not the material, and has no item id, unlike those of pieces and
    // stickers.
    hullIcons.push_back(DragIcon(fmt::format("SpriteBase/HullIcons/{}_{}", RaftMaterialName(material), "SML"[size]),
                                 {Kind::RaftSize, size}));
  }
  for (int id = 0; id < std::ssize(kPieceShapes); ++id) {
    list.Piece(material, id) = [=] { return PieceTemplate(material, id); };
    pieceIcons.push_back(DragIcon("SpriteBase/RaftPieces/" + RaftPieceName(material, id),
                                  {Kind::RaftPiece, id, RaftPieceItemId(material, id)}));
  }
  list.BrokenPieces.push_back([=] { return ChipsEffect(material); });
  list.FloatRaftPiece.push_back([=] { return DebrisTemplate(material); });
}

/// `icons` names the pictures, one for each crew member.
Builder IconRow(std::string_view kind, const std::array<const char*, kRaftCrewSize>& icons, const Place& place,
                Tone tone) {
  const Builder row = Kit::Row(fmt::format("{}s", kind), place.Size(390.f, 120.f), 12.f);
  // Names count from 1, as in "Weapon1", while `icons` counts from 0. Three cells and two gaps
  // take 3 x 120 + 2 x 12 = 384 of the row's 390.
  for (int i = 1; i <= kRaftCrewSize; ++i) {
    row.Child(Kit::ItemCell(fmt::format("{}{}", kind, i), Centre().Size(120.f), tone).Rename("Icon", icons.at(i - 1)));
  }
  return row;
}

}  // namespace

// The two rows take 390 each and stand 36 from the sides, which leaves 48 between them in a panel
// 900 wide.
Builder RaftPreviewPanel() {
  return Kit::Panel("RaftPreview", Centre().Size(900.f, 560.f))
      .Children(
          {Kit::Panel(RaftPreviewNames::kRaftHold, TopBand(350.f, 32.f).Shifted(0.f, -32.f), Kit::Surface::CreamWell)
               .Child(Kit::Box("RaftPivot", CentredOn({0.5f, 0.f}, 0.f, 75.f)).With<SortingGroup>()),
           IconRow("Weapon", RaftPreviewNames::kWeaponIcons, BottomLeft(36.f, 40.f), Tone::Gold),
           IconRow("Booster", RaftPreviewNames::kBoosterIcons, BottomRight(-36.f, 40.f), Tone::Blue)})
      .With<RaftCreator>();
}

void AddRaftTemplates(TemplateList& list) {
  constexpr int kPlastic = 0, kWood = 1, kMetal = 2;
  TemplateList::RaftBuildUI& builder = list._RaftBuildUI;
  // Plastic, wood, metal: the order that puts each material's broken pieces and debris at its own
  // number.
  AddMaterial(list, kPlastic, builder.plasticPiecesUI, builder.PlasticRaftSizeUI);
  AddMaterial(list, kWood, builder.woodPiecesUI, builder.WoodRaftSizeUI);
  AddMaterial(list, kMetal, builder.metalPiecesUI, builder.MetalRaftSizeUI);
  list.ExplosionWoodA = [] { return BreakEffect(kWood, kCellSize); };
  list.ExplosionMetalA = [] { return BreakEffect(kMetal, kCellSize); };

  // `stickerIcons` takes the sticker itself, with its body and collider, and `stickersUI` the
  // picture that is dragged from the interface. Both have the same index for the same sticker.
  for (int index = 0; index < std::ssize(kStickers); ++index) {
    builder.stickerIcons.push_back([=] { return Sticker(index); });
    builder.stickersUI.push_back(DragIcon(StickerPicture(index), StickerDrag(index)));
  }
  builder.CharactersEdgePosition = CharactersEdgePosition;
}

}  // namespace driftshot
