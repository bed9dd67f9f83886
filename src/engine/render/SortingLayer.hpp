#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driftshot {

/// One of the named layers that the picture is painted in, or none, which means "the same as what I am part of".
class SortingLayer {
 public:
  /// The layer of whatever neither names one nor sits in a canvas.
  static constexpr std::string_view kDefault = "Default";

  /// Gives the game's layers, back to front, before any is named; after this an unknown name is an error.
  /// "Default" lies behind them all unless it is listed.
  static void Define(std::vector<std::string> backToFront);

  SortingLayer() = default;
  SortingLayer(std::string_view name);
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
  SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

  explicit operator bool() const { return m_Rank.has_value(); }
  bool operator==(const SortingLayer&) const = default;

  std::string Name() const;

  /// How many layers in front of "Default" this one is.
  int Rank() const { return m_Rank.value_or(0); }

 private:
  std::optional<int> m_Rank;
};

}  // namespace driftshot
