/*
 * Builds the two information windows of the arsenal. Install puts the matching content component
 * on a window's root and connects the common controls; each window then adds its own body. The
 * weapon window lays out one card per ball family on a strip, and each card rates the ball against
 * three materials from its damage multipliers.
 */
#include "core/menus/StillBelow.hpp"
#include "effects/widgets/WeaponElement.hpp"
#include "home/arsenal/InfoUI.hpp"
#include "raft/RaftNames.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/arsenal/ArsenalTemplates.hpp"
#include "scenes/templates/weapons/ShotDefinitions.hpp"

namespace driftshot {
namespace {

using Impact = WeaponElement::EffectImpact;

constexpr Vec2 kCardSize{420.f, 620.f};
// With cards 420 wide, this leaves a gap of 60 between neighbours.
constexpr float kCardPitch = 480.f;
// Rows are 76 high, so 12 remain between them.
constexpr float kRowPitch = 88.f;
/// The shares of its damage from which a ball counts as good or bad against a material.
constexpr float kEffectiveShare = 1.2f;
constexpr float kIneffectiveShare = 0.85f;

// Pairs the two enums that name the same ball: `type` picks the card's texts and picture, `ball`
// its balance.
struct Family {
  WeaponType type;
  Weapon::WeaponType ball;
};

constexpr Family kFamilies[] = {{WeaponType::TENNIS, Weapon::WeaponType::Ball},
                                {WeaponType::ACID, Weapon::WeaponType::Acid},
                                {WeaponType::FIRE, Weapon::WeaponType::Fire},
                                {WeaponType::CANNON, Weapon::WeaponType::Canon}};

/// The fields of a card that one of its rows fills in.
struct RowFields {
  Impact& impact;
  Color& color;
  Ref<Graphic>& image;
  Ref<Label>& text;
};

Builder MaterialRow(int material, float share, const RowFields& row) {
  // Both limits count as inside: 1.2 is already effective and 0.85 already ineffective, while 1.0
  // is neutral.
  row.impact = share >= kEffectiveShare     ? Impact::Effective
               : share <= kIneffectiveShare ? Impact::Uneffective
                                            : Impact::Neutral;
  row.color = row.impact == Impact::Effective     ? Palette::Go
              : row.impact == Impact::Uneffective ? Palette::Danger
                                                  : Palette::Blue;
  // Counts from the bottom, so material 0 is the top row: its shift is 34 + 88 * 2 = 210, and that
  // of material 2 is 34.
  const Place place = BottomBand(76, 26).Shifted(0, 34.f + kRowPitch * static_cast<float>(2 - material));
  const Caption verdict = Loc(std::string(WeaponElement::GetLocaFromType(row.impact)));
  return Kit::Picture(std::string(RaftMaterialName(material)), place, "Kit/Shape/Rounded")
      .Into(row.image)
      .Children({
          Kit::Picture("Material", Left(12, 0).Size(76, 62), "SpriteBase/RaftPieces/" + RaftPieceName(material, 0)),
          Kit::Text("Verdict", Stretch(96, 0, 14, 0), verdict, Kit::Display(36)).Into(row.text),
      });
}

/// Its rows come from the ball's own balance, so they cannot fall out of step with it.
Builder FamilyCard(const Family& family, const Place& place) {
  // Also forms the text keys: TENNIS leads to "ARSENAL_TENNIS" and "ARSENAL_Trait_TENNIS".
  // Renaming an enumerator therefore needs new keys.
  const std::string name(EnumName(family.type));
  const BoosterObject ball = Shots::Ball(family.ball);
  // The component is added before the children, because they store their references in it as they
  // are made.
  const Builder card = Kit::Box(name, place).With<Button>().With<WeaponElement>();
  WeaponElement& it = *card.Get<WeaponElement>();
  it.type = family.type;
  it.OulineColor = Palette::Gold;
  it.UnfocusedColor = Palette::Steel;

  // The slots and the fields beside them go by material, not by verdict: `EffectiveColor` is the
  // colour of the plastic row, even when that row turns out ineffective.
  return card.Children({
      Kit::Picture("Outline", Stretch(-8, -8, -8, -4), "Kit/Shape/Rounded").Into(it.outline),
      Kit::Panel("Card", Stretch(), Kit::Surface::Card),
      Kit::Rays("Shine", Top(0, 6).Size(200)).Into(it.Shine),
      Kit::Picture("Ball", Top(0, -28).Size(132), BallOf(family.type)),
      Kit::Text("Name", TopBand(60, 20).Shifted(0, -164), Loc("ARSENAL_" + name), Kit::Display(46)),
      Kit::Text("Trait", TopBand(90, 26).Shifted(0, -226), Loc("ARSENAL_Trait_" + name), Kit::Body(30)),
      MaterialRow(0, ball.Mul_Plastic, {it.SlotOne, it.EffectiveColor, it.EffectiveImage, it.EffectiveText}),
      MaterialRow(1, ball.Mul_Wood, {it.SlotTwo, it.UnEffectiveColor, it.UnEffectiveImage, it.UneffectiveText}),
      MaterialRow(2, ball.Mul_Metal, {it.SlotThree, it.NeutralColor, it.NeutralImage, it.NeutralText}),
  });
}

// Returns a reference to the component on the window's root, for the caller to fill in the rest.
// `Content` needs the fields used here: the frame, the group, both buttons and the title.
template <class Content>
Content& Install(const Kit::Window& window) {
  window.root.With<StillWhileFading>();
  Content& content = *window.root.With<Content>().template Get<Content>();
  window.frame.Into(content.MainInfoUI);
  window.root.Into(content.MainInfoGroup);
  content.ExitButton = window.close;
  content.OverlayButton = window.overlay;
  content.TitleTextUI = window.title;
  return content;
}

}  // namespace

Builder WeaponInfoWindow() {
  const Kit::Window window("WeaponInfo", {.size = {1560, 900}, .title = Loc("ARSENAL_WeaponInfo")});
  InfoWeaponUI& info = Install<InfoWeaponUI>(window);
  // Kept apart from the body, so that the loop can add cards to it before it is put in place.
  const Builder strip = Kit::Box("Container", Centre()).Into(info.Container);
  for (const Family& family : kFamilies) {
    // Slot 1 lies at the strip's centre; slot 0 is at -480 and slot 2 at 480.
    const float x = kCardPitch * static_cast<float>(InfoWeaponUI::GetWeaponSlotIndex(family.type) - 1);
    const Builder card = FamilyCard(family, Centre(x, 0).Size(kCardSize));
    // The family is captured by copy, so each button keeps its own type after the loop. `info` is
    // captured by reference and has to outlive the handler; it sits on the root of the same
    // window.
    card.Get<Button>()->onClick.Add(&info, [&info, family] { info.GoToScreen(family.type); });
    // The order here is that of `kFamilies`, which need not be the order of the slots on the
    // strip.
    info.WeaponElements.push_back(card.Get<WeaponElement>());
    strip.Child(card);
  }
  // The mask cuts off cards that reach beyond the body. The centre point is a sibling of the
  // strip, so it stays put when the strip moves.
  window.body.With<Mask>().Children({Kit::Box("CenterPoint", Centre()).Into(info.CenterPoint), strip});
  return window.root;
}

Builder BoosterInfoWindow() {
  const Kit::Window window("BoosterInfo", {.size = {1240, 860}, .title = Loc("ARSENAL_HowItWorks")});
  BoosterInfoContent& info = Install<BoosterInfoContent>(window);
  const Caption caption = Loc("ARSENAL_EmojiInfo");
  // The picture has no sprite yet, so it shows nothing until `CenterImageUI` is given one. The
  // message starts with the emoji text, and its label is noted in `Message`.
  window.body.Children({
      Kit::Picture("CenterImage", Stretch(0, 20, 0, 50)).Into(info.CenterImageUI),
      Kit::Text("Message", BottomBand(56).Shifted(0, -12), caption, Kit::Body(36)).Into(info.Message),
  });
  return window.root;
}

}  // namespace driftshot
