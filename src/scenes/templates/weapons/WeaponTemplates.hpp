#pragma once

#include "engine/scene/Builder.hpp"

namespace driftshot {

struct TemplateList;

/// The battle scene's `WeaponAbilityManager`, with its shields, effects and trail colours.
Builder WeaponAbilities();

/// Fills in the weapons, everything that they fire, and the effects of firing, hitting and splashing.
void AddWeaponTemplates(TemplateList& templates);

}  // namespace driftshot
