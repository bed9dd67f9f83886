#pragma once

#include <string>
#include <vector>

#include "core/tools/GameTools.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/EnumNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

// Widgets whose layers take their colours from named presets. A colour without a preset leaves the layers as they are,
// and of several presets with one name the last stands. Shadows and outlines are layers like any other.

namespace driftshot {

class Graphic;
class Image;

struct ColorSet {
  /// A colour's name, such as "ORANGE".
  std::string ID;
  Color Color_1, Color_2, Color_3, Color_4, Color_5;
};

/// A card with a title.
class BaseItemCell : public Component {
 public:
  void SetColor(GameTools::BaseColorType color);
  /// The first preset of that name, or else the default colour.
  void SetColor(std::string_view color, GameTools::BaseColorType defaultColor);
  void SetColor(const ColorSet& set);
  /// Applies `ColorType`.
  void SearchColor();

  Ref<Graphic> BaseImage, BaseShadow1, BaseShadow2, BaseShadow3;
  Ref<Graphic> TitleImage, TitleShadow1, TitleShadow2;
  Ref<Graphic> ShineImage;
  /// May be left out.
  Ref<Graphic> Glow;
  GameTools::BaseColorType ColorType{};
  std::vector<ColorSet> AllColors;
};

/// Any number of layers, each of which picks one of the preset's colours.
class BaseItemCell_V2 : public Component {
 public:
  struct Element {
    int colorIndex = 0;
    Ref<Graphic> layer;
  };

  struct Preset {
    GameTools::BaseColorType ID{};
    std::vector<Color> colorList;
    /// For a face that is painted in each colour instead of tinted.
    Sprite face;
  };

  void SetColor(GameTools::BaseColorType color);
  /// The first preset of that name, which does not become the current colour, or else the default colour.
  void SetColor(std::string_view color, GameTools::BaseColorType defaultColor);
  void UpdateColorsInList(GameTools::BaseColorType id, const std::vector<Color>& colors);
  /// Applies `CurrentColorType`.
  void SearchColor();

  std::vector<Element> elementImage, elementShadow, elementOutline, elementText;
  /// Shows the presets' pictures. May be left out.
  Ref<Image> Face;
  GameTools::BaseColorType CurrentColorType{};
  std::vector<Preset> AllColors;

 private:
  void Apply(const Preset& preset);
};

/// Not numbered like `GameTools::BaseColorType`.
enum class ButtonColorType { ORANGE, BLUE, GREEN, PURPLE, PINK, GRAY, RED };
ENUM_NAMES(ButtonColorType, ORANGE, BLUE, GREEN, PURPLE, PINK, GRAY, RED)

/// A button of five layers.
class ButtonItemCell : public Component {
 public:
  using BaseColorType = ButtonColorType;

  void SetColor(const ColorSet& set);
  void SearchColor() { SearchColor(ColorType); }
  /// Leaves `ColorType` as it is.
  void SearchColor(BaseColorType color);

  Ref<Graphic> BackGround, BaseShadow1, BaseOutline1, BackGround_Center, Gradient;
  BaseColorType ColorType{};
  std::vector<ColorSet> AllColors;
};

}  // namespace driftshot
