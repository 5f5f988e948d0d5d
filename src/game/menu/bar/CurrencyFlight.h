#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "game/services/sound/Sounds.h"

namespace qv {

class Node;

/// Flies the first of coins, gems and tickets that `data` names to its counter in the top bar. On arrival the bar is
/// refreshed, the sound plays and `onArrived` runs. A flight may never arrive, so grant and save before it.
void FlyToCounter(std::string_view data, Node* start, SoundIndex sound, Action onArrived = {});

}  // namespace qv
