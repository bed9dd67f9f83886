#pragma once

#include <memory>
#include "data/design/TemplateList.hpp"
#include "data/design/WorldMap_SO.hpp"

namespace driftshot {

/// The whole registry.
TemplateList AllTemplates(std::shared_ptr<const WorldMap_SO> worlds);

/// How each world looks.
WorldMap_SO AllWorlds();

// Each area fills in its own entries, in its own folder.

void AddRaftTemplates(TemplateList& list);
void AddCrewTemplates(TemplateList& list);
void AddWeaponTemplates(TemplateList& list);
void AddBattleTemplates(TemplateList& list);
void AddHazardTemplates(TemplateList& list);
void AddBattleScreenTemplates(TemplateList& list);
void AddHomeTemplates(TemplateList& list);
void AddArsenalTemplates(TemplateList& list);
void AddProgressTemplates(TemplateList& list);
void AddProfileTemplates(TemplateList& list);
void AddMessageTemplates(TemplateList& list);
void AddResultTemplates(TemplateList& list);
void AddRewardTemplates(TemplateList& list);
void AddWindowTemplates(TemplateList& list);
void AddTutorialTemplates(TemplateList& list);

}  // namespace driftshot
