#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

// What a player's hands do, through the real input queue. Each returns once the game has seen all of it.
// Points are in the engine's canvas units, y up.

namespace qv::drive {

class Session;

void Tap(Session& session, Vec2 point);
void TapTogether(Session& session, Vec2 first, Vec2 second);
void Drag(Session& session, Vec2 from, Vec2 to, double seconds);
void SetKey(Session& session, Key key, bool isDown);
void TypeText(Session& session, const std::string& text);

/// Scripts count from the top left; this converts either way.
Vec2 FlipY(Vec2 point);

}  // namespace qv::drive
