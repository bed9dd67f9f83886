#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class RectTransform;

/// Shows the match's wind, which is for the eye only: no shot feels it.
class WindController : public Component {
 public:
  enum class WindDirection { None, West, East, North, South };

  struct WindData {
    WindDirection Direction = WindDirection::None;
    int Power = 0;
    /// Its chance, against the others'.
    int Weight = 0;
  };

  /// Most times, and only after the player's first ten matches, draws a wind and shows it.
  void ChangeWind();
  const WindData& GetRandomWeather();
  /// Slides up by its own height, or back.
  void ShowWeatherUI(bool show);

  // Set by the scene
  /// For the powers 0, 5, 10 and 15.
  std::vector<Ref<SceneObject>> WindFlags;
  /// One for each 5 of power.
  std::vector<Ref<SceneObject>> WindPowerArrows;
  /// At least one.
  std::vector<WindData> _WindData;

  WindDirection CurWindDirection = WindDirection::None;
  int CurWindPower = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowPower(int power);

  Ref<RectTransform> m_RectTransform;
  bool m_ShowingUI = false;
  /// Its own, so that the weather never changes how a match goes.
  RandomGenerator m_Random = Random::NewGenerator();
};

}  // namespace driftshot
