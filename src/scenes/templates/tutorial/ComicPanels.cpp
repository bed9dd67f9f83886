// Stages the comic's panels from the game's own pictures. docs/tutorial.md explains the table.
#include "scenes/templates/tutorial/TutorialTemplates.hpp"

#include <fmt/format.h>

#include <span>

#include "data/tables/DesignTable.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/kit/Kit.hpp"
#include "scenes/templates/worlds/WorldLook.hpp"

namespace driftshot {
namespace {

constexpr float kPanelHeight = 920.f;
/// The panels lie above the sheet's middle, which leaves its foot to the hint.
constexpr float kPanelsLift = 24.f;
constexpr float kBorder = 8.f;
/// Canvas units to a world unit, at a prop's scale of 1.
constexpr float kUnit = 100.f;

/// A picture, a character or a stretch of water.
struct ComicProp : SceneryProp {
  float Angle = 0.f;
  std::string Crew;
  bool Tall = false;
  std::string Face;
  /// The angles of the free arm and of the one that holds.
  std::array<float, 2> Arms{};
  std::string Holds;
  std::vector<std::string> Water;
  JSON_FIELDS_AFTER(SceneryProp, Angle, Crew, Tall, Face, Arms, Holds, Water)
};

struct ComicPanel {
  float X = 0.f;
  float Width = 0.f;
  std::vector<std::string> Sky;
  std::vector<ComicProp> Props;
  JSON_FIELDS(X, Width, Sky, Props)
};

struct ComicPage {
  std::string Text;
  float BubbleX = 0.f;
  float BubbleY = 0.f;
  int BubbleWidth = 600;
  std::string Tail;
  bool SameSheet = false;
  ComicPanel Panel;
  JSON_FIELDS(Text, BubbleX, BubbleY, BubbleWidth, Tail, SameSheet, Panel)
};

struct ComicScript {
  std::string Title;
  std::vector<ComicPage> Pages;
  JSON_FIELDS(Title, Pages)
};

/// The comic's own copy of a picture, which lies on the comic's atlas as all else on its pages does: a page then paints
/// in a few calls. assets/copies.txt lists them; the comic's own drawings need none.
Sprite OnComicPage(std::string_view path) {
  const Sprite copy = Sprite::Find(fmt::format("comic/{}", path));
  return copy ? copy : Sprite(path);
}

Builder Drawing(const Sprite& sprite, Vec2 at = Vec2(0.f), Color tint = kWhite) {
  return Build(std::string(sprite.Name())).At(at).With<SpriteRenderer>({.sprite = sprite, .color = tint});
}

/// A skin's sprites, laid out as the rig has them at rest, but for the arms.
Builder Figure(const ComicProp& prop) {
  const auto part = [&](std::string_view name) { return OnComicPage(fmt::format("CrewSkins/{}/{}", prop.Crew, name)); };
  const auto feature = [&](std::string_view own, std::string_view kind) {
    return prop.Face.empty() ? part(own) : OnComicPage(fmt::format("SpriteBase/Crew/{}{}", prop.Face, kind));
  };
  const Vec2 hips(0.f, prop.Tall ? -0.27f : -0.31f);
  const Vec2 neck(0.f, prop.Tall ? -0.012f : -0.08f);
  const Vec2 face = neck + Vec2(0.f, 0.22f);
  const Vec2 shoulder = neck + Vec2(0.115f, -0.065f);
  const auto [freeArm, holdingArm] = prop.Arms;

  const Builder figure = Build(prop.Crew).Children({
      Drawing(part("Back"), hips),
      Drawing(part("LegRight"), {0.06f, -0.31f}),
      Drawing(part("LegLeft"), {-0.06f, -0.31f}),
      Drawing(part("Torso"), hips),
  });
  if (!prop.Holds.empty())
    figure.Child(Drawing(OnComicPage(prop.Holds), shoulder + 0.16f * DirectionAt(holdingArm - 20.f)).Angle(holdingArm));
  return figure.Children({
      Drawing(part("ArmRight"), shoulder).Angle(holdingArm - 20.f),
      Drawing(part("ArmLeft"), {-shoulder.x, shoulder.y}).Angle(freeArm),
      Drawing(part("Head"), neck),
      Drawing(feature("Mouth", "Mouth"), face + Vec2(0.06f, -0.125f)),
      Drawing(feature("EyeLeft", "Eye"), face + Vec2(-0.02f, -0.01f)),
      Drawing(feature("EyeRight", "Eye"), face + Vec2(0.135f, -0.01f)),
      Drawing(part("Hat"), neck),
  });
}

VerticalGradient Shading(const std::vector<std::string>& colours) {
  return {.top = ColorOf(colours.at(0)), .bottom = ColorOf(colours.at(1))};
}

/// How far below the top of its panel a stretch of water begins.
float WaterTop(const ComicProp& prop) { return kPanelHeight / 2.f - prop.Y - 14.f * prop.Scale; }

/// How far below the top of its panel the flat colour below a stretch of water's waves begins.
float DepthsTop(const ComicProp& prop) {
  return WaterTop(prop) + OnComicPage("Worlds/Sea/Wave").Size().y * prop.Scale / 2.f;
}

/// How far below the top of its panel anything before the first of these props may end, a little below the top of the
/// highest flat colour of water among them, since nothing shows through that.
float HiddenBelow(std::span<const ComicProp> props) {
  constexpr float kOverlap = 4.f;
  float bottom = kPanelHeight;
  for (const ComicProp& prop : props) {
    if (!prop.Water.empty()) bottom = std::min(bottom, std::max(DepthsTop(prop) + kOverlap, 0.f));
  }
  return bottom;
}

/// A panel's sky, down to where the water hides it.
Builder Sky(const ComicPanel& panel) {
  const float bottom = HiddenBelow(panel.Props);
  const VerticalGradient whole = Shading(panel.Sky);
  const VerticalGradient shown{whole.top, Lerp(whole.top, whole.bottom, bottom / kPanelHeight)};
  return Kit::Box("Sky", Stretch(0, 0, 0, kPanelHeight - bottom))
      .With<Image>({.gradient = shown, .stopsPointer = false});
}

/// Rolling water from the prop's height down to the panel's foot, or to where the water in front of it hides it.
Builder Waves(const ComicProp& prop, float hiddenBelow) {
  const auto band = [&](const Sprite& sprite, Color tint, std::optional<VerticalGradient> shading) {
    return Kit::Box(std::string(sprite.Name()), TopBand(sprite.Size().y * prop.Scale))
        .With<Image>({.sprite = sprite,
                      .color = tint,
                      .mode = DrawMode::Tiled,
                      .borderScale = prop.Scale,
                      .gradient = shading,
                      .stopsPointer = false})
        .With<Kit::IdleMotion>({.scroll = {0.04f, 0.f}});
  };
  const VerticalGradient shading = Shading(prop.Water);
  return Kit::Box("Water", Stretch(0, WaterTop(prop), 0, 0))
      .Children({Kit::Wash("Depths", Stretch(0, DepthsTop(prop) - WaterTop(prop), 0, kPanelHeight - hiddenBelow),
                           shading.bottom),
                 band(OnComicPage("Worlds/Sea/Wave"), kWhite, shading),
                 band(OnComicPage("Worlds/Sea/Foam"), kWhite.WithAlpha(prop.Scale * 0.9f), {})});
}

/// A prop, and what is staged in front of it.
Builder Staged(const ComicProp& prop, std::span<const ComicProp> inFront) {
  if (!prop.Water.empty()) return Waves(prop, HiddenBelow(inFront));
  const float scale = kUnit * prop.Scale;
  return (prop.Crew.empty() ? Drawing(OnComicPage(prop.Art), Vec2(0.f), ColorOf(prop.Tint)) : Figure(prop))
      .At(prop.X, prop.Y)
      .Angle(prop.Angle)
      .Scale(prop.Flip ? -scale : scale, scale)
      .With<Kit::IdleMotion>(
          {.spin = prop.Spin, .sway = {0.f, prop.Bob}, .rock = prop.Rock, .pulse = prop.Pulse, .period = prop.Period});
}

Builder Staged(const ComicPanel& panel) {
  const Sprite shape = OnComicPage("Kit/Shape/Rounded");
  const Builder view = Kit::Box("View").With<Mask>({.shape = shape, .borderScale = 0.6f}).Child(Sky(panel));
  const std::span<const ComicProp> props = panel.Props;
  for (size_t index = 0; index < props.size(); ++index) view.Child(Staged(props[index], props.subspan(index + 1)));
  // The border's middle lies under the view, whose rounded corners are smaller than the border's, so only its rim is
  // drawn.
  const Builder border =
      Kit::Box("Border", Stretch(-kBorder))
          .With<Image>({.sprite = shape, .color = Palette::Outline, .hollow = true, .stopsPointer = false});
  return Kit::Box("Panel", Centre(panel.X, kPanelsLift).Size(panel.Width, kPanelHeight)).Children({border, view});
}

}  // namespace

Comic OpeningStory() {
  const auto script = ReadDesignTable<ComicScript>("Design/Comic");
  Comic comic{.ShowTitle = true, .Titleloca = script.Title};
  for (const ComicPage& page : script.Pages) {
    comic.pages.push_back({.page = page.SameSheet ? Sprite() : Sprite("SpriteBase/Comic/Paper"),
                           .panels = [panel = page.Panel] { return Staged(panel); },
                           .Dot = !page.Tail.empty(),
                           .Speech = !page.Text.empty(),
                           .locaID = page.Text,
                           .isFliped = page.Tail == "Right",
                           .HideOnPageChange = true,
                           .bubbleRectPosition = {page.BubbleX, page.BubbleY + kPanelsLift},
                           .preferedWidth = page.BubbleWidth});
  }
  return comic;
}

}  // namespace driftshot
