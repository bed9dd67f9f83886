/*
 * Lays the widgets of the interface kit out on one canvas: buttons along the top, controls at the
 * bottom left, displays at the bottom right. Each part comes from a function that returns a
 * Builder and spawns nothing itself. Widgets that need a special state get it through Get or Part
 * while they are still being built, and a single Spawn on the canvas then brings the whole tree
 * into the scene.
 */
#include "playtest/Registry.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/kit/Kit.hpp"

namespace driftshot {
namespace {

using namespace Kit;

Builder Buttons() {
  // Built ahead of the row because a button has to be at hand to be switched off. The copy that
  // goes into the row must share that state, or it would show as enabled.
  const Builder disabled = TextButton("Disabled", Sized(260, 120), Tone::Green, Loc("GENERAL_LOCKED"));
  disabled.Get<Button>()->SetInteractable(false);
  return Row("Buttons", TopBand(150).Shifted(0, -16), 18)
      .Children({
          TextButton("Claim", Sized(260, 120), Tone::Green, Loc("GENERAL_Claim")),
          IconTextButton("Replay", Sized(340, 120), Tone::Blue, Icon("Replay"), Loc("GENERAL_Retry")),
          PriceButton("Buy", Sized(280, 120), Tone::Gold, "SpriteBase/Currencies/HC", "250"),
          disabled,
          IconButton("Map", Sized(150, 150), Tone::Purple, Icon("Map"), "Map").Holding({Badge("Badge", "3")}),
          IconButton("Swap", Sized(130, 130), Tone::Orange, Icon("Swap")),
          RoundButton("Settings", Sized(120, 126), Tone::Blue, Icon("Settings")),
          CloseButton("Close"),
      });
}

// Shows controls in contrasting states: a chosen tab beside two that are left alone, a switch that
// is on beside one without that flag, and bars at different levels. ThinBar is the narrow case:
// 0.04 of its width of 760 is about 30, less than its height of 32.
Builder Controls() {
  const Builder chosen = Tab("Crew", Sized(280, 104), "Crew", Icon("Crew"));
  // Set before the tab joins its row, so that the row starts out with one chosen tab.
  chosen.Get<Toggle>()->SetOn(true);
  return Panel("Controls", BottomLeft(40, 30).Size(880, 790))
      .Children({
          Ribbon("Ribbon", Top(0, 56).Size(620, 124), "Controls", Tone::Red),
          Column("Column", Stretch(40, 70, 40, 40), 26)
              .Children({
                  TabRow("Tabs", Sized(780, 104))
                      .Children({chosen, Tab("Rafts", Sized(280, 104), "Rafts"),
                                 Tab("Shop", Sized(140, 104), "", Icon("Shop"))}),
                  Row("Switches", Sized(780, 96), 26)
                      .Children({Switch("On", Sized(170, 96), true), Switch("Off", Sized(170, 96)),
                                 SliderBar("Slider", Sized(380, 96), Tone::Blue, 0.6f)}),
                  InputField("Name", Sized(760, 100), "Your name", 16),
                  Bar("Bar", Sized(760, 56), Tone::Green, 0.7f),
                  Bar("ThinBar", Sized(760, 32), Tone::Red, 0.04f),
                  Panel("Well", Sized(760, 130), Surface::CreamWell)
                      .Child(Text("Body", Stretch(24, 12),
                                  "Body text is plum on cream, and wraps when it runs out of room.", Body())),
              }),
      });
}

Builder Displays() {
  const Widget grid = ScrollGrid("Grid", Stretch(), {186, 196});
  const std::vector<Sprite> items = Sprite::AllIn("SpriteBase/Items");
  // One cell for each value of Tone, with the sprite at the same index as its picture. The items
  // folder must therefore hold at least as many sprites as Tone has values, since the index is not
  // checked.
  for (std::size_t i = 0; i < kEnumTable<Tone>.size(); ++i) {
    const Widget cell = ItemButton("Cell", Sized(186, 196), kEnumTable<Tone>[i].value, items[i]);
    // Counts from one: the first cell reads x1, the second x2.
    cell.Part("Amount").Get<Label>()->SetText(fmt::format("x{}", i + 1));
    // True for the second cell alone, so a selected cell can be compared with its neighbours.
    cell.Part("Selection").Active(i == 1);
    grid.Holding({cell});
  }
  return Panel("Displays", BottomRight(-40, 30).Size(900, 850), Surface::Plum)
      .Children({
          Row("Row", TopBand(190, 30).Shifted(0, -20), 40)
              .Children({
                  Rays("Rays", Sized(170, 170)),
                  Portrait("Portrait", Sized(160, 160), "SpriteBase/Skins/Character/CharSkinsAtlas/velko"),
                  CurrencyPill("Coins", Sized(260, 68), "SpriteBase/Currencies/SC", "12,450"),
                  Spinner("Spinner", Sized(110, 110)),
              }),
          Panel("Well", Stretch(42, 216, 42, 50), Surface::PlumWell).Child(grid),
      });
}

const GalleryPicture kKit("kit", "every widget of the interface kit", [](Playtester& tester) {
  tester.Frame();
  // The canvas brings its own stretched background, so no script has to lead to a particular scene
  // first.
  Kit::ScreenCanvas("Kit", CanvasOrders::Debug)
      .Children({Wash("Background", Stretch(), Palette::Blue), Buttons(), Controls(), Displays()})
      .Spawn();
  tester.Wait(1.f);
});

}  // namespace
}  // namespace driftshot
