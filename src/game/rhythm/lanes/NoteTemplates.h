#pragma once

#include <optional>

#include "game/data/chart/NoteMappings.h"
#include "game/rhythm/lanes/Note.h"

namespace qv::Tessaline {

void RegisterNoteTemplates();
/// A template for each code from the tap to the coin.
NotePrefabMapping StandardNoteMapping();
/// The way that a note spawned with `code` is swiped; none for a note that is not a swipe.
std::optional<Note::SwipeDirection> SwipeDirectionOf(int code);

}  // namespace qv::Tessaline
