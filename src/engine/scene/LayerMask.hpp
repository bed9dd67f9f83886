/*
 * Packs a set of layer numbers into one 32-bit word, so that union, intersection, complement and
 * comparison are plain integer operations, usable in constant expressions.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace driftshot {

inline constexpr int kLayerCount = 32;

/// The layer that queries pass over unless they ask for it.
inline constexpr int kUnqueriedLayer = 2;

/// A set of layers: `{Layers::Raft, Layers::Character}`.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    // A layer must lie from 0 to 31, since a wider shift is undefined. For example, {0, 2} gives 1
    // | 4 = 5, and a repeated layer changes nothing.
    for (const int layer : layers) m_Bits |= 1u << layer;
  }

  static constexpr LayerMask All() { return ~LayerMask(); }

  constexpr bool Has(int layer) const { return m_Bits >> layer & 1u; }
  constexpr LayerMask operator~() const { return FromBits(~m_Bits); }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(m_Bits | other.m_Bits); }
  constexpr LayerMask operator&(LayerMask other) const { return FromBits(m_Bits & other.m_Bits); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  static constexpr LayerMask FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.m_Bits = bits;
    return mask;
  }

  std::uint32_t m_Bits = 0;
};

}  // namespace driftshot
