/*
 * Assembles the registry of templates. It sets the shared data and rank icons itself, then passes
 * the list by reference through one function per area, each filling in its own entries.
 */
#include "scenes/templates/Templates.hpp"

#include "data/design/AI_PremadeRafts.hpp"

namespace driftshot {

TemplateList AllTemplates(std::shared_ptr<const WorldMap_SO> worlds) {
  TemplateList list;
  list.WorldMapScrObj = std::move(worlds);
  list.PremadeRaftsSO = std::make_shared<AI_PremadeRafts>(AI_PremadeRafts::Load());
  list.RankIcon_1 = "SpriteBase/Ranks/Rank1";
  list.RankIcon_2 = "SpriteBase/Ranks/Rank2";
  list.RankIcon_3 = "SpriteBase/Ranks/Rank3";

  // The world map, premade rafts and icons are already set when these run. A new area needs its
  // call here, or its entries stay unset.
  AddRaftTemplates(list);
  AddCrewTemplates(list);
  AddWeaponTemplates(list);
  AddBattleTemplates(list);
  AddHazardTemplates(list);
  AddBattleScreenTemplates(list);
  AddHomeTemplates(list);
  AddArsenalTemplates(list);
  AddProgressTemplates(list);
  AddProfileTemplates(list);
  AddMessageTemplates(list);
  AddResultTemplates(list);
  AddRewardTemplates(list);
  AddWindowTemplates(list);
  AddTutorialTemplates(list);
  return list;
}

}  // namespace driftshot
