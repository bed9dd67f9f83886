/*
 * Keeps the layer names in one shared list and turns a name into its distance from "Default",
 * which a layer then holds instead of the name. `Define` replaces the list but not the ranks
 * already handed out, so it has to come first.
 */
#include "engine/render/SortingLayer.hpp"

#include <algorithm>

#include "engine/base/Log.hpp"
#include "engine/base/Services.hpp"

namespace driftshot {
namespace {

struct LayerNames {
  std::vector<std::string> backToFront{std::string(SortingLayer::kDefault)};
  bool defined = false;

  bool Has(std::string_view name) const { return IndexOf(name) < std::ssize(backToFront); }
  int IndexOf(std::string_view name) const { return std::ranges::find(backToFront, name) - backToFront.begin(); }
};

}  // namespace

void SortingLayer::Define(std::vector<std::string> backToFront) {
  LayerNames& names = Service<LayerNames>() = {std::move(backToFront), true};
  // Ranks are counted from "Default", so it must be in the list.
  if (!names.Has(kDefault)) names.backToFront.emplace(names.backToFront.begin(), kDefault);
}

SortingLayer::SortingLayer(std::string_view name) {
  if (name.empty()) return;
  LayerNames& names = Service<LayerNames>();
  if (!names.Has(name)) {
    // An unknown name still gets a layer, in front of all so far, and is reported only once
    // because it is then in the list.
    if (names.defined) Log::Error("There is no sorting layer \"{}\".", name);
    names.backToFront.emplace_back(name);
  }
  // With "Sea", "Default", "Sky", the sky gets 2 - 1 = 1 and the sea 0 - 1 = -1.
  m_Rank = names.IndexOf(name) - names.IndexOf(kDefault);
}

std::string SortingLayer::Name() const {
  const LayerNames& names = Service<LayerNames>();
  return names.backToFront.at(names.IndexOf(kDefault) + Rank());
}

}  // namespace driftshot
