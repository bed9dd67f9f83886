#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class Dragable;

/// Gives weight to what happens on the builder's raft. The grid changes in an instant; this lets things travel to their
/// new cells and land there, and hangs a tag on each piece that is not paid for. The rules know nothing of it.
class BuildFeedback : public Component {
 public:
  /// Effects that remove themselves.
  Template landingEffect;
  Template paidEffect;
  Template priceTag;

 private:
  /// A piece or a crew member in a cell.
  struct Shown {
    Ref<Dragable> occupant;
    /// Relative to the hull.
    Vec2 position{0.f};
    float speed = 0.f;
    bool isTravelling = false;
    /// The seconds left of its wobble after landing.
    float wobble = 0.f;
    Ref<SceneObject> tag;
  };

  void LateUpdate() override;

  void WelcomeHull(Ref<SceneObject> hull);
  void NoticeNewcomers(bool haveJustLanded);
  void Travel(Shown& shown) const;
  static void Wobble(Shown& shown);
  void ShowPriceTag(Shown& shown, bool isUnpaid) const;

  Ref<SceneObject> m_Hull;
  std::vector<Shown> m_Shown;
};

}  // namespace driftshot
