#pragma once

#include "bake/BakedFolder.hpp"

namespace driftshot::bake {

/// Copies the tables and translations, after checking that each is well-formed JSON.
void BakeTexts(const Path& assets, BakedFolder& baked);

void BakeFonts(BakedFolder& baked);

/// Copies the credits, and the licences of the font, the flags and the soundfont.
void BakeCredits(const Path& assets, BakedFolder& baked);

}  // namespace driftshot::bake
