/*
 * Builds the window for editing the player's name and flag, the avatar picker, and a strip of
 * countries, together with the cells that fill them. The lists hold no cells when built: each is
 * given a function that makes one. In every cell, the component is added first and its fields are
 * filled as the widgets are made, and the two selectable cells hand their highlight to a Toggle.
 */
#include "home/profile/FlagScroller.hpp"
#include "home/profile/MessagePlayerInfoEdit.hpp"
#include "home/profile/MessagePlayerProfileCharacter.hpp"
#include "home/profile/PlayerCountryScroller.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/profile/ProfileTemplates.hpp"

namespace driftshot {
namespace {

/// The tile reaches into the list's spacing, which makes it wide enough for a finger.
Builder FlagCell() {
  // Made ahead of the tile because it is needed twice: as a child, and as the object that the
  // toggle shows when on.
  const Builder lit = Kit::Picture("On", Stretch(), Kit::CellSprite(Tone::Green));
  const Builder root = Kit::Box("Flag").With<FlagCellView>();
  FlagCellView& cell = *root.Get<FlagCellView>();
  // The highlight is the first child, so the flag and the code are drawn over it.
  return root.Child(Kit::Pressable("Tile", Centre().Size(124, 150), Kit::CellSprite(Tone::Cream))
                        .Holding({
                            lit,
                            Kit::Picture("Picture", Top(0, -18).Size(92, 70)).Into(cell.FlagImage),
                            Kit::Text("Code", BottomBand(40).Shifted(0, 22), "", Kit::Body(30)).Into(cell.CodeText),
                        })
                        .With<Toggle>({.whenOn = lit.Object()})
                        .Into(cell.toggle));
}

Builder FlagList(const Place& place, MessagePlayerInfoEdit& edit) {
  // One object carries the list, the toggle group and the scroller, and each Into stores it in a
  // field of a different type.
  const Builder list = Kit::Box("Flags", Stretch(8))
                           .With<RecycledList>({.axis = kHorizontal, .spacing = 52.f, .padding = 34.f})
                           .With<ToggleGroup>()
                           .With<FlagScroller>()
                           .Into(edit.CountryFlagToggleGroup)
                           .Into(edit.flagScroller);
  // This has to follow the chain above, which is what fills flagScroller; before that there is
  // nothing to reach through.
  list.Into(edit.flagScroller->hScroller);
  edit.flagScroller->cellViewTemplate = FlagCell;
  return Kit::Panel("FlagWell", place, Kit::Surface::CreamWell).Child(list);
}

Builder AvatarCell() {
  // The tick is a child of the highlight, so the toggle's single whenOn object brings both. The
  // highlight reaches 6 beyond the tile on each side and shows as a rim.
  const Builder lit = Kit::Picture("On", Stretch(-6), Kit::CellSprite(Tone::Green))
                          .Child(Kit::Picture("Tick", CentredOn({1, 1}, -56, -56).Size(90), Kit::Icon("Tick")));
  const Kit::Widget root = Kit::Pressable("Avatar", Sized(420, 540), Kit::CellSprite(Tone::Blue));
  // The component sits on the pressable tile itself, so the root is also what gets the Toggle and
  // goes into toggleButton.
  PlayerProfileCharacterItem& cell = *root.With<PlayerProfileCharacterItem>().Get<PlayerProfileCharacterItem>();
  return root
      .Holding({
          lit,
          Kit::Portrait("Portrait", Top(0, -50).Size(330)).Link("Icon", cell.Icon),
          Kit::Text("Name", BottomBand(80, 26).Shifted(0, 50), "", Kit::Display(56)).Into(cell.MainText),
      })
      .With<Toggle>({.whenOn = lit.Object()})
      .Into(cell.toggleButton);
}

}  // namespace

Builder ProfileEditWindow() {
  const Kit::Window window("MessagePlayerInfoEdit",
                           {.size = kProfileWindowSize, .title = Loc("PROFILE_EditTitle"), .ribbon = Tone::Green});
  // The component must exist before the body is filled, because the widgets below write into it.
  MessagePlayerInfoEdit& edit = AddProfileWindow<MessagePlayerInfoEdit>(window);
  const Kit::Style heading = Kit::Body(42).Left();
  // The right side is laid out by hand from the top of the body: name heading 50 to 106, field 112
  // to 236, result 244 to 304, flag heading 366 to 422, flags 426 to 622. The avatar ends at 340
  // across and the field starts at 400. A taller row means moving all those below it. The field
  // takes its length limit from the component's class, so the two cannot drift apart.
  window.body.Children({
      Kit::PictureButton("AvatarButton", TopLeft(20, -10).Size(320))
          .Holding({
              Kit::Portrait("Portrait", Stretch()).Link("Icon", edit.AvatarImage),
              Kit::Picture("Pen", BottomRight(10, -6).Size(100, 104), Kit::RoundSprite(Tone::Gold))
                  .Child(Kit::Picture("Icon", Centre(0, 5).Size(62), Kit::Icon("Edit"))),
          })
          .Into(edit.AvatarButton),
      Kit::Text("NameHeading", TopLeft(406, -50).Size(900, 56), Loc("PROFILE_Name"), heading),
      Kit::InputField("UserNameInputField", TopLeft(400, -112).Size(1180, 124), Loc("PROFILE_NameHint"),
                      MessagePlayerInfoEdit::kNameLimit)
          .Into(edit.UserNameInputField),
      Kit::Text("ResultText", TopLeft(406, -244).Size(1170, 60), "", Kit::Body(36).Left().Tinted(Palette::Danger))
          .Into(edit.ResultText),
      Kit::Text("FlagHeading", TopLeft(10, -366).Size(900, 56), Loc("PROFILE_Flag"), heading),
      FlagList(TopBand(196).Shifted(0, -426), edit),
      Kit::TextButton("OK_Button", Bottom().Size(440, 136), Tone::Green, Loc("GENERAL_Close"))
          .Link("Text", edit.OK_Button_Text)
          .Into(edit.OK_Button),
  });
  return window.root;
}

Builder AvatarPicker() {
  const Kit::Window window("MessagePlayerProfileCharacter",
                           {.size = kProfileWindowSize, .title = Loc("PROFILE_Avatar"), .ribbon = Tone::Purple});
  MessagePlayerProfileCharacter& picker = AddProfileWindow<MessagePlayerProfileCharacter>(window);
  // The picker gets the function and not a cell, so the carousel starts without pages.
  picker.CharacterElement_Template = AvatarCell;
  // The carousel stops 160 above the foot, which leaves 24 over the save button of 136. Snap and
  // Pages are names that Carousel gives its parts, and both links rely on them.
  window.body.With<ToggleGroup>()
      .Into(picker.group)
      .Children({
          Carousel("Skins", Stretch(0, 0, 0, 160))
              .Link("Snap", picker.m_StepScrollSnap)
              .Link("Pages", picker.ScrollContaner),
          Kit::TextButton("Save_Button", Bottom().Size(440, 136), Tone::Green, Loc("GENERAL_Save"))
              .Into(picker.Save_Button),
      });
  return window.root;
}

Builder CountryRow() {
  const Builder root = Kit::Box("Country").With<PlayerCountryCellView>();
  PlayerCountryCellView& cell = *root.Get<PlayerCountryCellView>();
  // The pressable container is stored twice, once as the cell's container and once as its button.
  // The selection frame comes first, so the flag is drawn over it.
  return root.Child(Kit::PictureButton("Container", Centre().Size(100))
                        .Holding({
                            Kit::SelectionFrame("Selected", Stretch(-4, 4)).Into(cell.Selected),
                            Kit::Picture("Flag", Centre().Size(88, 68)).Into(cell.CountryFlag),
                        })
                        .Into(cell.container)
                        .Into(cell.ItemSelectButton));
}

Builder CountryList(const Place& place) {
  // With a padding of 40 at the ends and 68 between cells, the spacing is separate from the 100
  // that a row's button measures.
  const Builder list =
      Kit::Box("Countries", place).With<RecycledList>({.axis = kHorizontal, .spacing = 68.f, .padding = 40.f});
  // The lambda borrows list by reference, so it has to run within this call. The controller and
  // the list it drives are on the same object.
  return list.With<PlayerCountryScrollerController>([&](PlayerCountryScrollerController& countries) {
    list.Into(countries.scroller);
    countries.cellViewTemplate = CountryRow;
  });
}

}  // namespace driftshot
