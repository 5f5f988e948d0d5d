#pragma once

#include "game/framework/screens/MatchParams.h"

namespace qv {

class GameController;
class UIGameplay;

inline constexpr int kAllMedals = 4;

enum class Ending { None, Lose, Win, TopWin };

/// By whole scores and the player's medals. A tie has no ending.
Ending BattleEnding(int score, int scoreBot, int medals, bool wasQuit);
Ending SoloEnding(int medals);

UIPVPResultParam BattleRecord(const GameController& match, const UIGameplay& hud);
UIResultParam SoloRecord(const GameController& match, const UIGameplay& hud);

}  // namespace qv
