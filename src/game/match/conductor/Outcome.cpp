#include "game/match/conductor/Outcome.h"

#include <numeric>

#include "game/data/GameEnums.h"
#include "game/data/utilities/GameUlti.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv {
namespace {

constexpr int kMedalsToWin = 2;

/// A result does not list Bad.
std::vector<int> CountsOf(const auto& levels) {
  using enum TrackComboIndex;
  std::vector<int> counts;
  for (const TrackComboIndex grade : {Miss, Cool, Great, Perfect})
    counts.push_back(levels[static_cast<int>(grade)].count);
  return counts;
}

}  // namespace

Ending BattleEnding(int score, int scoreBot, int medals, bool wasQuit) {
  if (wasQuit || score < scoreBot) return Ending::Lose;
  if (score == scoreBot) return Ending::None;
  return medals == kAllMedals ? Ending::TopWin : Ending::Win;
}

Ending SoloEnding(int medals) {
  if (medals < kMedalsToWin) return Ending::Lose;
  return medals == kAllMedals ? Ending::TopWin : Ending::Win;
}

UIPVPResultParam BattleRecord(const GameController& match, const UIGameplay& hud) {
  const Tessaline::StatsSystem& stats = match.Stats();
  const std::vector<int> counts = CountsOf(stats.levels);
  return {.lsValueComboTeamA = counts,
          .scoreTeamA = static_cast<double>(Tessaline::RoundScore(stats.score)),
          .nameTeamB = match.nameTeamB,
          .lsValueComboTeamB = match.IsSimpleBot()
                                   ? GameUlti::CalculateNoteDistribution(std::reduce(counts.begin(), counts.end()))
                                   : CountsOf(stats.levelBots),
          .scoreTeamB = static_cast<double>(Tessaline::RoundScore(stats.scoreBot)),
          .lsIDCardsTeamB = match.lsDeckTeamB,
          .forceQuitGame = match.forceQuitGame,
          .isDisconnected = match.isDisconnected,
          .indexRank = hud.GetIndexRankPVP(),
          .indexRankTeamB = hud.GetIndexRankTeamB(),
          .stage = stats.currentStage,
          .idAvatarTeamB = match.idAvatarTeamB};
}

UIResultParam SoloRecord(const GameController& match, const UIGameplay& hud) {
  const Tessaline::StatsSystem& stats = match.Stats();
  return {.stage = stats.currentStage,
          .songType = SongType::Normal,
          .lsCombos = CountsOf(stats.levels),
          .score = Tessaline::RoundScore(stats.score),
          .fillAmount = hud.GetFillAmountScore(),
          .indexRank = hud.GetIndexRank(),
          .forceQuitGame = match.forceQuitGame};
}

}  // namespace qv
