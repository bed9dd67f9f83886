#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/base/Math.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class WorldText;

/// The place nearest to `wanted` that is clear of all that are `taken`. Upwards counts as nearer than sideways or
/// downwards, until the `ceiling` is reached. In a hopeless crowd it is `wanted` itself.
Rect NearestFreePlace(const Rect& wanted, std::span<const Rect> taken, float ceiling);

/// Springs a word or a number from where it was made to a place of its own, so that those of one blow can all be read.
class Callout : public Component {
 public:
  struct Settings {
    /// On this object or below it.
    Ref<WorldText> text;
    /// Where it would like to be, from where it was made.
    Vec2 offset{0.f};
    /// It replaces an older one on the same topic close by. Without a topic it replaces none.
    std::string topic;
  };

  explicit Callout(Settings settings)
      : Text(settings.text), Offset(settings.offset), Topic(std::move(settings.topic)) {}

  // They may be changed until its first frame.
  Ref<WorldText> Text;
  Vec2 Offset;
  std::string Topic;

 private:
  void OnStart() override;
  bool HoldsPlace() const;
  bool IsReplacedBy(const Callout& newer) const;

  bool m_IsPlaced = false;
  Vec2 m_Origin{0.f};
  Rect m_Place;
};

}  // namespace driftshot
