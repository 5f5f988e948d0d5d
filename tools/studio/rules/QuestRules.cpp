/*
 * Checks quests, seasons, achievements and the rewards that the remote values promise. Each check
 * reads its tables or remote records through the Audit, reports what is wrong and carries on, so
 * none depends on another having passed. Rewards end in NeedRewards or NeedOneOf, which look up
 * what they name.
 */
#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/Lookup.h"
#include "studio/rules/Audit.h"
#include "studio/rules/TableRules.h"

namespace qv::studio {
namespace {

// Valid types are 0 to 8.
constexpr int kEventTypes = 9;
constexpr int kLoginDays = 7;
const std::vector<std::string_view> kAchievementItems = {"Coin", "Gem", "CardRare", "CardEpic"};

// The ids must cover 1 up to the given enumerator without a gap. Further ids are accepted, so when
// the enum grows past that enumerator, the calls below must name the new last one.
template <class Quest, class Kind>
void NeedQuestsUpTo(Audit& audit, const std::vector<Quest>& quests, Kind last, std::string_view table) {
  audit.RequireDistinct(Column(quests, &Quest::id), table);
  for (int id = 1; id <= static_cast<int>(last); ++id)
    audit.Require(FindBy(quests, &Quest::id, id), "{} lacks {}", table, id);
}

void CheckQuests(Audit& audit) {
  NeedQuestsUpTo(audit, audit.ConfigDailyQuest.records, DailyQuestIndex::AboveARank, "ConfigDailyQuest");
  NeedQuestsUpTo(audit, audit.ConfigSeasonalQuest.records, SeasonalQuestIndex::Trophy, "ConfigSeasonalQuest");
  for (const auto& quest : audit.ConfigDailyQuest.records) {
    audit.NeedArena(quest.arenaID, fmt::format("daily quest {}", quest.id));
    audit.Require(quest.target > 0, "daily quest {} has no target", quest.id);
  }
  for (const auto& quest : audit.ConfigSeasonalQuest.records) {
    // The smallest and the largest target may be equal, but the step between targets must still be
    // positive.
    audit.Require(quest.minTarget > 0 && quest.minTarget <= quest.maxTarget && quest.deltaTarget > 0,
                  "seasonal quest {} has no range of targets", quest.id);
  }
}

void CheckSeasons(Audit& audit) {
  // Counts the daily quests that belong to the first arena, which are those a new player has.
  // Quests of later arenas do not help a season to reach its number.
  const auto openAtFirst = std::ranges::count(audit.ConfigDailyQuest.records,
                                              FrontOf(audit.ConfigArena.records).arenaID, &DailyQuestData::arenaID);
  const auto seasons = audit.Remote<ConfigNewSeasonalEvent>(Keys::ConfigNewSeasonalEvent).lsSeasonals;
  // This also rejects a season id that is listed twice.
  audit.RequireNonePartOfAnother(Column(seasons, &SeasonalEventData::id), Keys::ConfigNewSeasonalEvent);
  for (const auto& season : seasons) {
    const std::string user = "season " + season.id;
    audit.Require(season.type >= 0 && season.type < kEventTypes, "{} has an unknown type", user);
    audit.Require(
        openAtFirst >= season.numberDailyQuest && Count(audit.ConfigSeasonalQuest.records) >= season.maxSeasonalQuest,
        "{} draws more quests than a new player has", user);
    for (const auto& level : season.levels) {
      // The hyphen separates rewards, so "Coin:50" passes and "Coin:50-Gem:5" is reported. Both
      // are then still checked reward by reward.
      audit.Require(!Contains(level.reward, "-"), "level {} of {} must reward one item", level.level, user);
      audit.NeedRewards(level.reward, user);
    }
  }
}

void CheckAchievements(Audit& audit) {
  for (int kind = 1; kind <= static_cast<int>(AchievementGameIndex::LevelSeasonal); ++kind) {
    // The game never raises this one.
    if (kind == static_cast<int>(AchievementGameIndex::CompleteMission)) continue;
    // The table keeps its ids as text, so the number is converted before the lookup.
    audit.Require(FindBy(audit.ConfigAchievementGame.records, &AchievementGameItem::id, std::to_string(kind)),
                  "ConfigAchievementGame lacks {}", kind);
  }
  for (const auto& achievement : audit.ConfigAchievementGame.records) {
    const std::string user = "achievement " + achievement.id;
    // The number of steps comes from the achievement itself, and the three lists below must each
    // have one entry for every step.
    const int steps = achievement.GetLengthAchievement();
    for (const auto* list : {&achievement.descriptionData, &achievement.reward, &achievement.rewardItemData}) {
      audit.Require(Count(Split(*list, '-')) == steps, "the step lists of {} differ in length", user);
    }
    for (int step = 0; step < steps; ++step) {
      // Targets must rise strictly: 10 followed by 10 fails. Step 0 asks for the target of step
      // -1, and the maximum with 0 means that the first target must be positive in any case.
      audit.Require(achievement.GetTargetAchievement(step) > std::max(achievement.GetTargetAchievement(step - 1), 0) &&
                        achievement.GetRewardAchievement(step) > 0,
                    "step {} of {} needs a higher target and a reward", step, user);
      audit.NeedOneOf(achievement.GetRewardItemAchievement(step), kAchievementItems, user);
    }
  }

  const auto& missions = audit.ConfigAchievement.lsAchievemetnDatas;
  // Comparing the joined text fixes number and order at once: "0,2,1" fails, and so does "0,1".
  audit.Require(Join(Column(missions, &AchievementData::id), ",") == "0,1,2", "ConfigAchievement must list 0, 1, 2");
  for (const auto& mission : missions) audit.NeedOneOf(mission.idItem, {"Coin", "Gem"}, mission.strTitle);
}

void CheckRemoteRewards(Audit& audit) {
  // Remote returns a temporary. Looping directly over its member keeps the whole record alive
  // until the loop ends.
  for (const auto& cycle : audit.Remote<ConfigDailyLogin>(Keys::ConfigDailyLogin).DailyLoginRewards) {
    // Commas separate the days, and NeedRewards splits each day at its hyphens, so one day may
    // grant several rewards.
    const auto days = Split(cycle.Rewards, ',');
    audit.Require(Count(days) == kLoginDays, "login cycle {} needs {} days", cycle.ID, kLoginDays);
    for (const auto& day : days) audit.NeedRewards(day, Keys::ConfigDailyLogin);
  }
  for (const auto& day : audit.Remote<ConfigOnlineBonus>(Keys::ConfigOnlineBonus).OnlineBonus) {
    // Both lists of a day are checked alike, and a finding names the remote key but not the day.
    for (const auto& step : day.dataRewards) audit.NeedRewards(step.reward, Keys::ConfigOnlineBonus);
    for (const auto& step : day.premiumBonus) audit.NeedRewards(step.reward, Keys::ConfigOnlineBonus);
  }
  for (const auto& rung : audit.Remote<ConfigLeagueData>(Keys::ConfigLeagueData).Leagues)
    audit.NeedRewards(rung.Reward, Keys::ConfigLeagueData);
}

}  // namespace

void CheckQuestRules(Audit& audit) {
  CheckQuests(audit);
  CheckSeasons(audit);
  CheckAchievements(audit);
  CheckRemoteRewards(audit);
}

}  // namespace qv::studio
