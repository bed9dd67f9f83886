/*
 * Maps the catalog's class texts to item types through one table, scanned from the top without
 * regard to letter case. Texts that differ only by a trailing number share a type.
 */
#include "data/catalog/ItemKinds.hpp"

#include <utility>

namespace driftshot::CatalogItemClasses {
namespace {

using enum ItemClassType;

// Both sticker texts are spelled out here because the RAFT_STICKER constant joins them with a bar
// and would equal neither. No text occurs twice, so the order does not affect the result.
constexpr std::pair<std::string_view, ItemClassType> kClassTexts[] = {
    {BOOSTER, Booster},
    {"BOOSTER_GRANT", BoosterGrant},
    {WEAPON, Weapon},
    {WEAPON_SKIN, WeaponSkin},
    {CHARACTER_SKIN, CharacterSkin},
    {"CHARACTER_SKIN2", CharacterSkin},
    {"RAFT_STICKER", RaftSticker},
    {"RAFT_STICKER2", RaftSticker},
    {EMOJI, Emoji},
    {RAFTHULL_GRANT, RaftHullGrant},
    {RAFTHULL, RaftHull},
    {RAFTPIECE, RaftPiece},
    {"RM_STORE", RmStore},
    {BOOSTER_BUNDLE, BoosterBundle},
    {"BOOSTERBOX", BoosterBox},
    {"DAILY_BONUS", DailyBonus},
    {"DAILY_BONUS2", DailyBonus},
    {"DAILY_BONUS3", DailyBonus},
    {"GIFTDELIVERY", GiftDelivery},
    {CURRENCY_BUNDLE, CurrenyBundle},
    {"MISSION_BONUS", MissionBonus},
    {"MYSTERYBOX", MysteryBox},
    {"SPECIALGIFT", SpecialGift},
    {WORLDMAP, WorldMap},
    {"TECHTREE", TechTree},
    {"HC_STORE", HcStore},
};

}  // namespace

ItemClassType GetClassType(std::string_view itemClass) {
  for (const auto& [text, type] : kClassTexts) {
    if (EqualsIgnoringCase(itemClass, text)) return type;
  }
  return Unknown;
}

}  // namespace driftshot::CatalogItemClasses
