#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Math.hpp"

namespace driftshot {

/// A value that changes in straight lines as a share runs from 0 to 1, and holds beyond its first and last key.
template <class T>
class Ramp {
 public:
  struct Key {
    float at;
    T value;
  };

  /// The same value throughout: white for colours and 1 for numbers, unless one is given.
  Ramp(const T& value = T{1.f}) : m_Keys{{0.f, value}} {}

  /// Values at even steps: `{0.f, 1.f, 0.f}` swells and shrinks again.
  Ramp(std::initializer_list<T> values) {
    const float step = values.size() > 1 ? 1.f / (values.size() - 1) : 0.f;
    for (const T& value : values) m_Keys.push_back({step * m_Keys.size(), value});
  }

  /// Values at shares of their own, in rising order: `Ramp<float>::Keyed({{0.f, 0.f}, {0.1f, 1.f}, {1.f, 0.f}})`.
  static Ramp Keyed(std::vector<Key> keys) {
    Ramp ramp;
    if (!keys.empty()) ramp.m_Keys = std::move(keys);
    return ramp;
  }

  T Evaluate(float share) const {
    if (share <= m_Keys.front().at) return m_Keys.front().value;
    for (size_t i = 1; i < m_Keys.size(); ++i) {
      const Key& from = m_Keys[i - 1];
      const Key& to = m_Keys[i];
      if (share < to.at) return LerpUnclamped(from.value, to.value, (share - from.at) / (to.at - from.at));
    }
    return m_Keys.back().value;
  }

 private:
  std::vector<Key> m_Keys;
};

using Gradient = Ramp<Color>;

/// A colour that holds until the share `from`, and has faded away at 1.
inline Gradient FadeOut(float from = 0.f, const Color& color = kWhite) {
  return Gradient::Keyed({{from, color}, {1.f, color.WithAlpha(0.f)}});
}

}  // namespace driftshot
