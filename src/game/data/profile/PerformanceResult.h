#pragma once

namespace qv {

enum class NoteResult { Perfect, Great, Cool, TapMiss, Miss };

enum class PlayerType { Pro, Casual, Struggling, Interrupted };

/// How one match was played.
struct PerformanceResult {
  /// From 0 to 100.
  float SkillScore = 0;
  qv::PlayerType PlayerType = qv::PlayerType::Pro;
  int Perfect = 0;
  int Great = 0;
  int Cool = 0;
  int TapMiss = 0;
  int Miss = 0;
  int MaxCombo = 0;
  bool IsAbandoned = false;
};

}  // namespace qv
