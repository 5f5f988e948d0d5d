#include "drive/monkey/Weather.h"

#include <array>

#include "drive/Session.h"
#include "engine/core/Random.h"
#include "game/app/Application.h"

namespace qv::drive {
namespace {

/// Fair weather is listed more often, so that the monkey still gets somewhere.
constexpr std::array kChanges{
    "set online on",    "set online on",    "set online on",    "set online off",      "set downloads ok",
    "set downloads ok", "set downloads ok", "set downloads ok", "set downloads stall", "set downloads fail",
    "set store ok",     "set store fail",   "set store ask",    "set ads watch",       "set ads close",
    "set ads none",     "set ads ask",      "set focus off",    "set focus on",        "set focus on",
};
constexpr float kAbsenceChance = 0.2f;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr std::array kAbsences{1.0, 40.0, 600.0, kHour, 7 * kHour, kDay, 3 * kDay, 35 * kDay};
constexpr float kMidnightChance = 0.25f;

/// Until shortly before midnight, which then passes on whatever screen is open.
double SecondsToLateEvening(const Session& session, Random& random) {
  constexpr float kLatest = 20;
  const DateTime now = session.UtcNow();
  return std::max(0.0, kDay - now.SecondsSince(now.Date()) - random.Range(0.0f, kLatest));
}

/// The window is minimised, or else the whole machine sleeps, which the game is not told.
void StayAway(Session& session, Random& random) {
  const double seconds =
      random.Chance(kMidnightChance) ? SecondsToLateEvening(session, random) : random.Pick(kAbsences);
  const bool isMinimised = random.Chance(0.5f);
  if (session.options.verbose) fmt::print(stderr, "  away for {:.0f} s{}\n", seconds, isMinimised ? ", minimised" : "");
  if (isMinimised) session.Run("set focus off\nset paused on");
  session.Game().Suspend(seconds);
  if (isMinimised) session.Run("set paused off\nset focus on");
}

}  // namespace

void ChangeWeather(Session& session, Random& random) {
  if (random.Chance(kAbsenceChance)) return StayAway(session, random);
  const char* change = random.Pick(kChanges);
  if (session.options.verbose) fmt::print(stderr, "  {}\n", change);
  session.Run(change);
}

}  // namespace qv::drive
