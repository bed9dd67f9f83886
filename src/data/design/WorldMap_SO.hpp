#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

/// The colours that the sky is painted with now. Whoever changes world sets them; whatever draws a sky reads them.
struct SkyGradient {
  Color _ColorA;  ///< At the top.
  Color _ColorB;  ///< At the horizon.
};

/// How the worlds look.
struct WorldMap_SO {
  struct Maps {
    enum class TitleColor { Red, Purple, Orange, Blue, Green, Pink };

    /// The world's name in the table of worlds.
    std::string GameServiceName;
    std::string MapTitle;
    /// Its scenery on the home screen.
    Template MapObjectPrefab;
    /// Its sceneries in battle, of which each match draws one.
    std::vector<Template> InGameMapObjectPrefab;
    TitleColor _TitleColor = TitleColor::Red;
    Color SkyColorTop;
    Color SkyColorBot;
    std::vector<Color> WaterColorFront;  ///< Three colours.
    std::vector<Color> WaterColorMid;    ///< Four colours.
    std::vector<Color> WaterColorBack;   ///< Two colours.
  };

  struct Rewards {};

  /// One for each world, in the order that they are sailed.
  std::vector<Maps> _Maps;
  std::vector<Sprite> TitleColorSprites;
  std::shared_ptr<SkyGradient> SkyMaterial = std::make_shared<SkyGradient>();
  Sprite BubbleUnselected;
  Sprite BubbleSelected;
};

}  // namespace driftshot
