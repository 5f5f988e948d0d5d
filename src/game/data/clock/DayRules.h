#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace qv {

class GameSave;
struct SeasonalEventData;

/// Whole days from 00:00 of the stored date to `now`, truncated toward zero; 0 when the text is no date.
int DaysSince(const std::string& storedDate, DateTime now);

/// Moves the login cycle on to `now`, and resets what is daily when that is a new day. Tells whether it was.
bool TurnLoginDay(GameSave& save, DateTime now);

/// The first season whose time, both ends included, holds `now`; null when there is none.
const SeasonalEventData* FindRunningSeason(const std::vector<SeasonalEventData>& seasons, DateTime now);
DateTime EndOf(const SeasonalEventData& season);

/// Refills the daily quests once a day, and tops the seasonal ones up once in each of the season's periods.
void RefreshQuests(GameSave& save, const SeasonalEventData& season, DateTime today);

}  // namespace qv
