#pragma once

#include <optional>

// What lies between a result and the menu.

namespace qv {

/// How the player leaves a solo or battle result.
struct Departure {
  bool watchedRewardAd = false;
  bool boughtTickets = false;
  /// How long the song had run, when it was quit.
  std::optional<float> quitAfterSeconds;
};

/// The first matches are free of interstitials.
bool IsPastFirstPlays();
bool IsInterstitialDue(const Departure& departure);

enum class AfterBattle { TutorialPack, FirstArena, LeagueClimb, NewArena, LeagueRankUp, Menu };

bool AreTutorialPacksLeft();
bool HasReachedNextArena();
/// The player has the points for the league's next rung.
bool HasEarnedPromotion();
/// The first of these that is due.
AfterBattle NextAfterBattle(bool isWin, bool isLeagueForced = false);

}  // namespace qv
