#pragma once

#include "game/data/tables/ConfigStreak.h"
#include "game/match/streaks/Streak.h"
#include "game/rhythm/scoring/Streaks.h"
#include "game/theme/Palette.h"

namespace qv {

class UIGameplay;

namespace Tessaline {
class SongManager;
}

/// Keeps both sides' streaks and shows them. It lives on the song manager's node.
class StreakManager : public Tessaline::Streaks {
 public:
  void Awake() override;
  void Update() override;
  void OnSetup(SongType type);

  int CurLevelStreak() const override { return player.curLevelStreak + 1; }
  int CurLevelStreakBot() const override { return bot.curLevelStreak + 1; }
  void SetScorePerNote() override;
  void AddStreak() override;
  /// Does nothing for a while after the last time.
  void ResetStreak() override;
  void AddStreakBot() override;
  void ResetStreakBot() override;
  void ForceResetStreak() override { player = {}; }
  void CheatStreak();
  void GetConfigStreak();

  ConfigStreakData configStreakData;
  SongType songType = SongType::Normal;
  Streak player;
  Streak bot;
  /// The player's next milestone.
  ConfigStreakComboData comboData;
  /// The seconds until the player can lose a level again.
  float intervalLostStreak = 0;
  bool isCheatSTreak = false;
  Color darkColor = palette::kInk;

 private:
  Streak::Levels Levels() const { return configStreakData.lsPerfectCountPerStreak; }
  void ShowPlayer() const;
  void ShowBot() const;

  Ref<Tessaline::SongManager> songManager;
  Ref<UIGameplay> uiGameplay;
};

}  // namespace qv
