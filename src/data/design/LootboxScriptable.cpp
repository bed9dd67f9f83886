/*
 * Picks loot by weighted chance: one roll chooses an entry of `DropableItems`, and a booster box
 * makes a second roll over `DropableBoosterItems`.
 */
#include "data/design/LootboxScriptable.hpp"

#include <optional>

#include "engine/base/Random.hpp"

namespace driftshot {
namespace {

constexpr int kFirstBoosterBox = 6;
constexpr int kLastBoosterBox = 8;

/// The place of the entry that a roll from 0 to 100 falls on.
std::optional<int> DrawPlace(const auto& entries) {
  const float roll = Random::Range(0.f, 100.f);
  float below = 0.f;
  for (int place = 0; place < std::ssize(entries); ++place) {
    // An entry owns the stretch above the weights before it, its own end included. With weights 50
    // and 30, a roll of 70 gives place 1 and a roll of 90 gives none.
    if (roll > below && roll <= below + entries[place].DropWeight) return place;
    below += entries[place].DropWeight;
  }
  return std::nullopt;
}

}  // namespace

LootData LootboxScriptable::GetRandomLootbox() const {
  const std::optional<int> place = DrawPlace(DropableItems);
  if (!place) return {};
  const DropableItem& item = DropableItems[*place];
  // Boxes are told by place, so an entry inserted before them shifts which ones draw a booster.
  if (*place < kFirstBoosterBox || *place > kLastBoosterBox) return {item.ItemName, "", item.DropAmount};
  const std::string booster = GetRandomBoosterbox();
  return {booster, booster, item.DropAmount};
}

std::string LootboxScriptable::GetRandomBoosterbox() const {
  const std::optional<int> place = DrawPlace(DropableBoosterItems);
  return place ? DropableBoosterItems[*place].ItemName : "";
}

}  // namespace driftshot
