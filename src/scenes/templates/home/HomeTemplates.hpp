#pragma once

#include "engine/scene/Builder.hpp"
#include "engine/ui/Place.hpp"

namespace driftshot {

struct TemplateList;

/// A `PlayButtonController`: the world's name and check points over the play button. It brings its own size.
Builder PlayButtonHolder(const Place& place);

/// Fills in the map, the welcome to a new world, and the wind of the voyage there.
void AddWorldMapTemplates(TemplateList& list);

}  // namespace driftshot
