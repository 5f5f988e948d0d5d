#pragma once

namespace qv {

class GameController;

/// Builds the five cutscene objects, hidden, under the conductor's `parentCutscene`. The stage and its places stand
/// already.
void BuildCutscenes(GameController& match);

}  // namespace qv
