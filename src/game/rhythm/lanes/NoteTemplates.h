#pragma once

#include "game/data/chart/NoteMappings.h"

namespace qv::Tessaline {

void RegisterNoteTemplates();
/// A template for each code from the tap to the coin.
NotePrefabMapping StandardNoteMapping();

}  // namespace qv::Tessaline
