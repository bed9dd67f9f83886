/*
 * Builds the raft builder's panel: a stage for the raft on the left, the list of parts on the
 * right, materials along the top and an info strip below. The stage is measured in world units
 * turned into canvas units, and its backgrounds go to a lower sorting layer so that the raft and
 * the waves are drawn over them. RaftBuildPanel puts the groups together, then adds ObjectDrag and
 * BuildFeedback, which get the icons and the effect builders they need. The panel starts hidden,
 * as do the drop zone, the destroy icon and both shop panels.
 */
#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/player/RaftBuild.hpp"
#include "effects/animators/PoseAnimators.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "home/builder/BuildFeedback.hpp"
#include "home/builder/ObjectDrag.hpp"
#include "home/builder/RaftBuildNames.hpp"
#include "raft/RaftNames.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/kit/LivingWidgets.hpp"
#include "scenes/kit/PopIn.hpp"
#include "scenes/kit/WidgetParts.hpp"
#include "scenes/templates/arsenal/InventoryGrid.hpp"
#include "scenes/templates/weapons/EffectParts.hpp"

namespace driftshot {
namespace {

/// Canvas units to a unit of the world.
constexpr float kWorldUnit = 90.f;
/// How far up the screen the home's camera sees the front of the sea.
constexpr float kWaterline = 0.225f;
/// The raft is in the middle of the screen's left half, where a new hull is dropped.
constexpr float kRaftMiddle = 0.265f;
/// By hull size. Each hull is as large as that half lets it be.
constexpr std::array kRaftZoom{1.85f, 1.65f, 1.42f};
/// How high a deck floats, before the zoom.
constexpr float kFreeboard = 0.54f * kWorldUnit;

constexpr float kListWidth = 470.f;
constexpr float kMargin = 24.f;
constexpr Vec2 kMaterialTabSize{290.f, 112.f};
// A sorting order for icons that must stay visible over whatever is being dragged.
constexpr int kInFrontOfCarried = 200;

const char* const kCoin = "SpriteBase/Currencies/SC";

/// A part of the panel that is drawn in the world: behind the raft and the waves.
Builder BehindRaft(const Builder& part) { return part.With<Canvas>({.layer = SortingLayers::Default}); }

// The stage

/// Shows a sheet behind the grid while a hull hangs from its object, after the sheet.
class ShowsSheetBehindHull final : public Component {
  // Child 0 has to be the sheet, so a hull must be added after it and never put in front. With the
  // sheet alone the count is 1 and the sheet is off; one hull makes it 2 and the sheet shows. The
  // check sits on the pivot, which stays active while the sheet is hidden.
  void LateUpdate() override { Object().Child(0)->SetActive(Object().ChildCount() > 1); }
};

// Size picks both the grid and the zoom, so kHullGrids and kRaftZoom must list the hulls in the
// same order, and a new size needs an entry in each.
Builder RaftPivot(int size) {
  constexpr float kBorder = 13.f;
  const HullGrid grid = kHullGrids[size];
  // The grid's size in canvas units, plus a border of 13 on both sides. The sheet is lowered by
  // the same 13, so its inner edge, not its outer one, lines up with the pivot.
  const Vec2 extent = kCellSize * Vec2(grid.columns, grid.rows) * kWorldUnit + 2.f * kBorder;
  const Builder sheet = Kit::Picture("Sheet", Bottom(0, -kBorder).Size(extent), "Kit/Shape/Rounded",
                                     Color::Hex(0x17458f).WithAlpha(0.62f));
  // The lift is multiplied by the zoom here because a position is not affected by the object's own
  // scale. The freeboard is 0.54 * 90 = 48.6, so the smallest hull is raised by 48.6 * 1.85, about
  // 90, and the largest by about 69. Zero size makes the pivot a mere point to hang a hull from.
  const Place place = CentredOn({kRaftMiddle, kWaterline}, 0.f, kFreeboard * kRaftZoom[size]).Size(0.f);
  return Kit::Box(fmt::format("RaftPivot_{}x{}", grid.columns, grid.rows), place)
      .Scale(kRaftZoom[size])
      .Child(BehindRaft(sheet).Hidden())
      .With<ShowsSheetBehindHull>();
}

/// Crew who are off the raft wait here, between it and the list.
Builder Jetty() {
  constexpr float kZoom = 1.4f;
  constexpr float kSpacing = 122.f;
  const Builder places = Kit::Box("CharEdgePositions", Centre().Size(0.f));
  // Places are 122 apart: crew 0 stands at -2.55 * 122 = -311 and crew 1 at -189. They are raised
  // by half a cell at the jetty's own zoom, and scaled by 90 * 1.4 = 126 so that a crew member
  // measured in world units comes out at canvas size. The names carry the crew id, so keep the
  // numbering from 0.
  for (int crewId = 0; crewId < kRaftCrewSize; ++crewId) {
    places.Child(Build(fmt::format("CharEdgePos_{}", crewId))
                     .At((crewId - 2.55f) * kSpacing, kCellSize.y / 2 * kWorldUnit * kZoom)
                     .Scale(kWorldUnit * kZoom));
  }
  // The origin is 470 + 24 = 494 from the right edge, exactly where the list begins. The planks
  // run from -400 to 60, so their last 60 units pass beneath the list and no end shows.
  return Kit::Box("Jetty", CentredOn({1.f, kWaterline}, -kListWidth - kMargin, 118.f).Size(0.f))
      .Child(BehindRaft(Kit::Picture("Planks", TopLeft(-400, 6).Size(460, 220), "SpriteBase/Builder/Jetty")))
      .Child(places);
}

Builder HullDropZone() {
  // Covers the left half, around the point where the pivots stand. Only the glow goes behind the
  // raft; the frame and the text stay in front, so a hull already there can't cover them.
  return Kit::Box(RaftBuildNames::kHullDropZone, Span({0.01f, 0.17f}, {0.5f, 0.86f}))
      .Children({
          BehindRaft(Kit::Picture("Glow", Stretch(8), "Kit/Shape/Rounded", kWhite.WithAlpha(0.3f))),
          Kit::SelectionFrame("Frame", Stretch()),
          Kit::Text("Text", TopBand(90, 40).Shifted(0, -12), Loc("BUILDER_DropHull"), Kit::Display(52)),
      })
      .With<Kit::PopIn>()
      .Hidden();
}

Builder DestroyIcon() {
  return Kit::Picture(RaftBuildNames::kDestroyIconRaft, Centre().Size(92.f), "SpriteBase/RaftParts/Destroy")
      .With<Canvas>({.order = kInFrontOfCarried})
      .With<AB_Scale>({.scaleA = Vec3(0.f), .scaleB = Vec3(1.f)})
      .Hidden();
}

Builder LandingEffect() { return Fx::Effect("Landing", 1.f, {Fx::Puffs(kWhite.WithAlpha(0.75f), 7, 2.6f, 0.45f)}); }

Builder PaidEffect() {
  return Fx::Effect("Paid", 1.f, {Fx::Shockwave(Palette::Gold, 2.f), Fx::Bits("Sparkle", Fx::kSpark, 8, 5.f, 0.4f)});
}

// Built from a plain object and a SpriteRenderer rather than from kit widgets, so its numbers are
// world units: the coin is 0.42 wide, about 38 canvas units before any zoom.
Builder PriceTag() {
  constexpr int kOverStickers = 6;
  return Build("PriceTag")
      .Child(
          Build("Coin")
              .At(0.f, -0.14f)
              .With<SpriteRenderer>(
                  {.sprite = kCoin, .sortingLayer = SortingLayers::Boat, .order = kOverStickers, .size = Vec2(0.42f)})
              .With<Kit::IdleMotion>({.pulse = 0.1f, .period = 1.f}));
}

// Materials

Kit::Widget Labelled(const Kit::Widget& face, Sprite icon, const Caption& name) {
  // Used for the plain, the lit and the locked face alike, so that icon and text stay in the same
  // spot when one face covers another.
  return face.Holding({Kit::Picture("Icon", Left(26, 7).Size(70), icon),
                       Kit::Text("Text", Stretch(104, 8, 22, 24), name, Kit::Display(40))});
}

/// The chosen material's toggle does not answer. Its lit look lies over the face, which is then greyed out.
Builder MaterialTab(RaftPieceMaterial material, BadgeTag badge) {
  // The enum's name is also the key of the caption and part of the object names: Plastic gives
  // "BUILDER_Plastic" and "PlasticLockButton". Renaming a value therefore changes the text key and
  // the names used for lookup.
  const std::string name(EnumName(material));
  const Caption caption = Loc("BUILDER_" + name);
  const Sprite icon = "SpriteBase/RaftPieces/" + RaftPieceName(static_cast<int>(material), 0);

  // Built before the toggle because the toggle takes this object as the one to show while it is
  // on.
  const Builder lit = Labelled(Kit::Picture("On", Stretch(), Kit::ButtonSprite(Tone::Gold)), icon, caption);
  const Builder toggle =
      Labelled(Kit::Pressable(RaftBuildNames::MaterialToggle(name), Stretch(), Kit::ButtonSprite(Tone::Plum)), icon,
               caption)
          .Child(lit)
          .With<Toggle>({.whenOn = lit.Object(), .grouped = true})
          .With<CanvasGroup>({.interactable = material == RaftPieceMaterial::Plastic});
  // The lock is a full button placed after the toggle, so while its box is shown it covers the tab
  // and takes the presses. The box around it carries the lookup name, which lets lock and face be
  // switched off together.
  const Builder lock =
      Labelled(Kit::BlankButton(name + "LockButton", Stretch(), Tone::Grey), Kit::Icon("Lock"), caption);
  return Kit::Box(name, Sized(kMaterialTabSize.x, kMaterialTabSize.y))
      .Children({toggle, Kit::Box(RaftBuildNames::MaterialLock(name)).Child(lock), Kit::MenuBadge(badge)});
}

Builder MaterialsBar() {
  // Three tabs of 290 and 24 for the gaps make 894.
  return Kit::Box("Materials", TopLeft(180, -28).Size(3 * kMaterialTabSize.x + 24, kMaterialTabSize.y))
      .Child(Kit::TabRow("RaftMaterialsBar", Stretch())
                 .Children({MaterialTab(RaftPieceMaterial::Plastic, BadgeTag::Raft_Plastic),
                            MaterialTab(RaftPieceMaterial::Wood, BadgeTag::Raft_Wood),
                            MaterialTab(RaftPieceMaterial::Metal, BadgeTag::Raft_Metal)}))
      .Child(Kit::Text(RaftBuildNames::kLockedTextInfo, BottomBand(64).Shifted(0, -68), "",
                       Kit::Display(46).Tinted(Palette::Gold)))
      .Child(Kit::Box(RaftBuildNames::kGoToTechTree));
}

// The list

Builder ListTab(std::string name, const char* textKey, Sprite icon, const Builder& badge) {
  return Kit::Tab(std::move(name), Sized(138, 136), {})
      .Holding({Kit::Picture("Icon", Stretch(24, 14, 24, 54), icon),
                Kit::Text("Text", BottomBand(40, 10).Shifted(0, 16), Loc(textKey), Kit::Display(29))})
      .Child(badge);
}

Builder PartsBar() {
  // The hull tab's badge sits in a named box with its own CanvasGroup, so it can be faded or found
  // without touching the badge inside; the other two tabs use a bare badge.
  const Builder hullBadge = Kit::Box(RaftBuildNames::kHighlightNotificatonStaticSizes)
                                .With<CanvasGroup>()
                                .Child(Kit::MenuBadge(BadgeTag::Raft_Sizes));
  // Three tabs of 138 and two gaps of 6 take 426 of the 470 units, leaving 22 on either side. The
  // row ends 22 + 136 = 158 below the top, and the list under it starts at 166.
  const Builder tabs =
      Kit::TabRow("RaftTabHolder", TopBand(136).Shifted(0, -22), 6.f)
          .Children({
              ListTab(RaftBuildNames::kRaftPiecesToggle, "BUILDER_Pieces", "SpriteBase/RaftPieces/Box_Wood_1x1",
                      Kit::MenuBadge(BadgeTag::Raft_Piece)),
              ListTab(RaftBuildNames::kHullSizeToggle, "BUILDER_Hulls", "SpriteBase/HullIcons/Wood_S", hullBadge),
              ListTab(RaftBuildNames::kRaftStickersToggle, "BUILDER_Stickers", "SpriteBase/Stickers/LIFEBUOY",
                      Kit::MenuBadge(BadgeTag::Raft_Stickers)),
          });
  const Builder list = Kit::Panel("PiecesInventory", Stretch(26, 166, 26, 36), Kit::Surface::CreamWell)
                           .Child(InventoryGrid(RaftBuildNames::kPiecesScroller, Stretch(12, 8)));
  // Both anchors lie on the right edge, so the width is fixed and the height follows the screen.
  // The panel is 176 shorter than the screen and its middle is 72 lower, which leaves 88 + 72 =
  // 160 free above and 88 - 72 = 16 below. The sideways shift of 235 + 24 puts the right edge 24
  // from the border.
  const Place place = Span({1.f, 0.f}, {1.f, 1.f}).Size(kListWidth, -176.f).Shifted(-kListWidth / 2 - kMargin, -72.f);
  return Kit::Panel(RaftBuildNames::kRaftPartsBarNew, place).Children({tabs, list});
}

// The strip under the raft: a hint, and over it whichever of the shop's panels is open

Builder ShopPanel(std::string name) { return Kit::Panel(std::move(name), Stretch()).With<Kit::PopIn>().Hidden(); }

// Shared by both shop panels. It takes 26 + 300 = 326 units from the right, which is why the texts
// beside it stop at 340; change the two together.
Place BuyPlace() { return Right(-26, 4).Size(300, 108); }

Builder UnpaidPiecesPanel() {
  // The kit's price button calls its label "Text". Renaming it gives this panel's price a name of
  // its own, distinct from the one in ItemPanel.
  return ShopPanel(RaftBuildNames::kRaftItemInfoShopPanel)
      .Children({
          Kit::Text("Title", Stretch(40, 18, 340, 72), Loc("BUILDER_BuyPieces"), Kit::Display(44).Left()),
          Kit::Text("Reason", Stretch(40, 78, 340, 26), Loc("BUILDER_UnpaidPieces"), Kit::Body(30).Left()),
          Kit::PriceButton(RaftBuildNames::kBuyItemButton, BuyPlace(), Tone::Gold, kCoin, "0")
              .Rename("Text", RaftBuildNames::kPriceValue),
          Kit::IconButton(RaftBuildNames::kBuyItemButtonAds, Right(-340, 4).Size(108), Tone::Purple, Kit::Icon("Video"))
              .Hidden(),
      });
}

Builder ItemPanel() {
  // The owned text and the buy button share one place, so they overlap unless just one of them is
  // shown.
  return ShopPanel(RaftBuildNames::kRaftShopPanel)
      .Children({
          Kit::Picture(RaftBuildNames::kInfoPanelIcon, Left(34, 6).Size(150, 100)),
          Kit::Text(RaftBuildNames::kInfoPanelName, Stretch(204, 20, 340, 30), "", Kit::Display(46).Left()),
          Kit::Text(RaftBuildNames::kInfoPanelOwnedText, BuyPlace(), "", Kit::Body(42).Tinted(Palette::Muted)),
          Kit::PriceButton(RaftBuildNames::kBuyShopButton, BuyPlace(), Tone::Gold, kCoin, "0")
              .Rename("Text", RaftBuildNames::kInfoPanelPrice),
      });
}

Builder InfoStrip() {
  // The hint comes first and is 72 high, so an open shop panel, which fills the strip's 150,
  // covers it without the hint having to be hidden.
  const Builder hint = Kit::Capsule("Help", Centre().Size(920, 72), "Kit/Panel/Track", 72)
                           .Child(Kit::Text(RaftBuildNames::kHelpText, Stretch(34, 6), "", Kit::Display(34)));
  return Kit::Box("InfoStrip", BottomLeft(200, 16).Size(980, 150).Pivot(0.5f, 0.5f))
      .Children({hint, UnpaidPiecesPanel(), ItemPanel()});
}

}  // namespace

Builder RaftBuildPanel() {
  // Filled by Into while the children are built, and read by the ObjectDrag callback further down
  // the chain. Adding ObjectDrag before the children would hand it two empty references.
  Ref<SceneObject> sellIcon, deleteIcon;
  // The haze reaches 300 units past the safe area on every side, so its edge stays out of view on
  // screens with wide cutouts.
  return Kit::SafeBox(RaftBuildNames::kPanel)
      .Children({
          BehindRaft(Kit::Wash("Haze", Stretch(-300), Color::Hex(0x9fdcff).WithAlpha(0.45f))),
          RaftPivot(0),
          RaftPivot(1),
          RaftPivot(2),
          Jetty(),
          HullDropZone(),
          Kit::IconButton(RaftBuildNames::kBackToMainMenuButton, TopLeft(28, -20).Size(124, 128), Tone::Blue,
                          Kit::Icon("ArrowLeft")),
          MaterialsBar(),
          Kit::IconButton(RaftBuildNames::kRaftBuildClearButton, BottomLeft(28, 20).Size(144, 144), Tone::Red,
                          Kit::Icon("Bin"), Loc("BUILDER_Clear")),
          InfoStrip(),
          PartsBar(),
          DestroyIcon(),
          Kit::Picture("SellIcon", Centre(), kCoin).Into(sellIcon).Hidden(),
          Kit::Picture("DeleteIcon", Centre(), Kit::Icon("Bin")).Into(deleteIcon).Hidden(),
      })
      .With<ObjectDrag>([&](ObjectDrag& drag) {
        drag.SlotSpritesList = {"SpriteBase/RaftParts/CellNormal", "SpriteBase/RaftParts/CellValid",
                                "SpriteBase/RaftParts/CellInvalid"};
        drag.SellIcon = sellIcon;
        drag.DeleteIcon = deleteIcon;
      })
      .With<BuildFeedback>([](BuildFeedback& feedback) {
        // The three functions are handed over uncalled. Calling one builds a new object, so
        // effects and price tags can exist several times at once.
        feedback.landingEffect = LandingEffect;
        feedback.paidEffect = PaidEffect;
        feedback.priceTag = PriceTag;
      })
      .Hidden();
}

}  // namespace driftshot
