#pragma once

namespace qv {

class GameController;

/// Has the pictures and letters that first show in the middle of a song ready before it starts.
void PreloadForPlay(const GameController& match);

}  // namespace qv
