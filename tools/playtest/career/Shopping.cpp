/*
 * Spends the player's coins and diamonds between matches. GoShopping runs the errands in turn;
 * each decides from the saved data whether it has anything to do, enters a panel, acts by pointer,
 * returns home and then checks the save with Expect. Only after that check does it add to the
 * purchases. The errands share one purse, so their order decides what is bought first, and
 * SpareCoins keeps the later ones from using up the money for a larger hull.
 */
#include "playtest/career/Shopping.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "data/Locate.hpp"
#include "data/catalog/CatalogKinds.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "data/player/RaftBuildFormat.hpp"
#include "playtest/Finding.hpp"
#include "playtest/builder/Shipwright.hpp"
#include "playtest/career/Prompts.hpp"

namespace driftshot {
namespace {

using Purchases = std::vector<std::string>;

// Indexed by material number, as CurrentRaftType counts it; the table below is indexed by a
// weapon's Type. Both must keep the order of those values.
constexpr const char* kMaterialTabs[] = {"Plastic", "Wood", "Metal"};
constexpr const char* kFamilyTabs[] = {"", "ToggleTennis", "ToggleAcid", "ToggleFire", "ToggleCannon"};
constexpr const char* kBooster = "ROCKET";
// Serves to compare prices, not to pay: an item for 5 diamonds ranks like one for 200 coins.
constexpr int kCoinsPerDiamond = 40;
/// A weapon must be that many times as dear as the one that it replaces.
constexpr int kUpgradeFactor = 2;
/// Small things are bought only when they take at most one part in so many of the purse.
constexpr int kSmallChange = 4;
constexpr float kSettling = 0.6f;

const UserData& User() { return Locate::Player().UserVars; }
int Owned(const CatalogItemWrapper& item) { return item.RemainingUses().value_or(0); }
bool IsOpen(const CatalogItemWrapper& item) { return item.LevelRequirement <= Locate::Player().PlayerLvl(); }
int Worth(const CatalogItemWrapper& item) {
  return item.PriceInSC.value_or(item.PriceInHC.value_or(0) * kCoinsPerDiamond);
}

// The budget limits coin prices alone. An item without a coin price is measured against all the
// player's diamonds, and one with no price at all cannot be bought.
bool CanBuy(const CatalogItemWrapper& item, int coins) {
  if (!IsOpen(item)) return false;
  return item.PriceInSC ? *item.PriceInSC <= coins : item.PriceInHC && *item.PriceInHC <= Locate::Player().HC();
}

void Expect(bool holds, const std::string& what) {
  if (!holds) throw PlaytestFailure("shopping did not bring " + what);
}

void Enter(Playtester& tester, const char* button, const char* landmark) {
  tester.Tap(button);
  FollowPrompts(tester, landmark, [&] { return IsOffered(landmark); });
}

// Reads the save afresh on every call, so a call after an errand shows its effect. value() throws
// if there is no build to be read.
RaftBuild SailedRaft() { return ReadRaftBuild(User().RaftData, User().CurrentRaftType).value(); }

// Null for a size beyond the largest, which is how callers learn that the hull cannot grow.
std::shared_ptr<Models::RaftPiece> Hull(int material, int size) {
  const auto hulls = Locate::Services().GetRaftHulls(static_cast<RaftPieceMaterial>(material));
  return size < std::ssize(hulls) ? hulls[size] : nullptr;
}

void ChangeMaterial(Playtester& tester, Purchases& purchases) {
  const int material = User().CurrentRaftType + 1;
  // The level needed for the smallest hull of the next material decides; no price is looked at.
  // The last material has no next one.
  if (material == kRaftMaterialCount || !IsOpen(*Hull(material, 0))) return;
  Enter(tester, "EditRaftButton", "BackToMainMenuButton");
  tester.Tap(fmt::format("Show{}RaftPieceToggle", kMaterialTabs[material]));
  ReturnHome(tester);
  Expect(User().CurrentRaftType == material, kMaterialTabs[material]);
  purchases.emplace_back(kMaterialTabs[material]);
}

void EnlargeHull(Playtester& tester, Purchases& purchases) {
  const RaftBuild raft = SailedRaft();
  const auto hull = Hull(raft.material, raft.size + 1);
  if (!hull || !CanBuy(*hull, Locate::Player().SC())) return;
  Enter(tester, "EditRaftButton", "BackToMainMenuButton");
  tester.Run(
      fmt::format("tap HullSizeToggle\n tap-listed {0}\n tap BuyShopButton\n wait 1\n put {0} 1,1", hull->ItemId));
  ReturnHome(tester);
  Expect(SailedRaft().size == raft.size + 1, hull->ItemId);
  purchases.push_back(hull->ItemId);
}

/// A low box in front of the crew, and a tall one in each column beyond it.
void BuildWall(Playtester& tester, Purchases& purchases) {
  const RaftBuild raft = SailedRaft();
  // The columns before kRaftCrewSize are left to the crew. Cells are stored column by column from
  // the bottom, so with 4 rows column 3 would start at cell 12.
  for (int column = kRaftCrewSize; column < raft.Grid().columns; ++column) {
    const int cell = column * raft.Grid().rows;
    if (raft.cells[cell].occupant != RaftBuild::Occupant::None) continue;
    // True only for the last column of the largest hull grid. As an index it picks piece 0 or
    // piece 1 of the material.
    const bool isTall = column == kHullGrids.back().columns - 1;
    const auto piece = Locate::Services().GetRaftPieces(static_cast<RaftPieceMaterial>(raft.material)).at(isTall);
    // Ends the whole errand, so no column further on is filled before this one. With 1000 coins a
    // piece may cost up to 250.
    if (!CanBuy(*piece, Locate::Player().SC() / kSmallChange)) return;

    Enter(tester, "EditRaftButton", "BackToMainMenuButton");
    tester.Run(fmt::format("tap RaftPiecesToggle\n put {} {},0", piece->ItemId, column));
    tester.Wait(kSettling);
    tester.TapIfOffered("BuyItemButton");
    ReturnHome(tester);
    Expect(SailedRaft().cells[cell].occupant == RaftBuild::Occupant::Piece, piece->ItemId);
    purchases.push_back(piece->ItemId);
  }
}

/// What is not being put by for a larger hull that is already on offer.
int SpareCoins() {
  // With 900 coins and an open hull for 700, 200 are spare. With 500 the result is -200, which
  // rules out anything with a coin price. A hull whose level is not reached yet holds nothing
  // back.
  const RaftBuild raft = SailedRaft();
  const auto hull = Hull(raft.material, raft.size + 1);
  return Locate::Player().SC() - (hull && IsOpen(*hull) ? Worth(*hull) : 0);
}

void Buy(Playtester& tester, const std::string& id) {
  tester.Run(fmt::format("tap-listed {}\n tap BuyItemButton", id));
  tester.Wait(kSettling);
}

void Equip(Playtester& tester, const std::string& id, const std::string& slot) {
  // The item is still held after this, so the move carries it to the slot and the release drops it
  // there.
  LiftListItem(tester, id);
  tester.MoveTo(tester.Locate(slot), kSettling);
  tester.Release();
}

void UpgradeWeapon(Playtester& tester, Purchases& purchases) {
  // A reference into the live save, so the check at the end sees the new weapon without reading
  // anything again.
  const auto& carried = User().EquipedWeapons;
  const auto worthOf = [](const std::string& id) { return Worth(*Locate::Services().GetWeaponSkingWithID(id)); };
  const auto weakest = std::ranges::min_element(carried, {}, worthOf);
  // A copy is spare if more are owned than carried: two owned and one in use leaves one.
  const auto isSpare = [&](const WeaponSkin& weapon) {
    return Owned(weapon) > std::ranges::count(carried, weapon.ItemId);
  };

  auto weapons = Locate::Services().GetWeaponSkins();
  std::erase_if(weapons, [&](const auto& weapon) {
    // A weapon is bought only if none of its kind is owned; otherwise a spare copy has to serve.
    const bool isNew = Owned(*weapon) == 0 && CanBuy(*weapon, SpareCoins());
    const bool isToBeHad = isNew || (IsOpen(*weapon) && isSpare(*weapon));
    // If the weakest weapon is worth 300, a new one must be worth more than 600; exactly 600 is
    // refused.
    return !isToBeHad || Worth(*weapon) <= kUpgradeFactor * worthOf(*weakest);
  });
  if (weapons.empty()) return;
  const WeaponSkin best = *std::ranges::max(weapons, {}, [](const auto& weapon) { return Worth(*weapon); });
  const auto slot = weakest - carried.begin();

  Enter(tester, "BoosterCell", "BackToHomeScreenButton");
  tester.Run(fmt::format("tap WeaponsTabToggle\n tap {}\n wait 0.5", kFamilyTabs[static_cast<int>(best.Type)]));
  if (!isSpare(best)) Buy(tester, best.ItemId);
  Equip(tester, best.ItemId, fmt::format("EquipedWeapon{}", slot));
  ReturnHome(tester);
  Expect(carried[slot] == best.ItemId, best.ItemId);
  purchases.push_back(best.ItemId);
}

void RestockBooster(Playtester& tester, Purchases& purchases) {
  // Only the first slot is looked after, and only once it is empty.
  if (!User().EquipedBoosters[0].empty()) return;
  auto boosters = Locate::Services().GetUserBoosterList();
  std::erase_if(boosters, [](const auto& booster) {
    const bool isEquipped = std::ranges::count(User().EquipedBoosters, booster->ItemId) > 0;
    const bool isCheap = booster->ItemId == kBooster && CanBuy(*booster, SpareCoins() / kSmallChange);
    return isEquipped || !IsOpen(*booster) || (Owned(*booster) == 0 && !isCheap);
  });
  if (boosters.empty()) return;
  // The most plentiful booster wins, so one already owned goes before a purchase. Buying happens
  // only if the cheap kBooster, with none owned, is all that remains.
  const auto booster = std::ranges::max(boosters, {}, [](const auto& one) { return Owned(*one); });

  Enter(tester, "BoosterCell", "BackToHomeScreenButton");
  if (Owned(*booster) == 0) Buy(tester, booster->ItemId);
  Equip(tester, booster->ItemId, "EquipedItemPos0");
  ReturnHome(tester);
  Expect(User().EquipedBoosters[0] == booster->ItemId, booster->ItemId);
  purchases.push_back(booster->ItemId);
}

}  // namespace

void ReturnHome(Playtester& tester) {
  // Taps one exit at most per call. FollowPrompts calls it again while home is not reached, so
  // nested panels are left one by one.
  const auto leavePanel = [&] {
    for (const char* exit :
         {"GoToMainMenuButton", "BackToMainMenuButton", "BackToHomeScreenButton", "LeaderboardPanel/BackButton"}) {
      if (tester.TapIfOffered(exit)) return;
    }
  };
  FollowPrompts(
      tester, "the home screen", [] { return IsOffered("EditRaftButton"); }, leavePanel);
}

std::vector<std::string> GoShopping(Playtester& tester) {
  Purchases purchases;
  // The material comes before the hull, whose price and size depend on it. Weapons come before the
  // wall, which takes its share of what they leave.
  for (const auto errand : {ChangeMaterial, EnlargeHull, UpgradeWeapon, BuildWall, RestockBooster})
    errand(tester, purchases);
  return purchases;
}

}  // namespace driftshot
