/*
 * Opens the help popup and puts the running season's numbers into its three sentences. Hours from
 * the remote config are turned into days here.
 */
#include "game/progression/quests/UIQuestInfo.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr double kHoursPerDay = 24;
constexpr auto kNumberWithoutSeason = "several";

}  // namespace

void UIQuestInfo::Open() {
  LogPlayerEvent(AnalyticNameEvent::quest_info);
  Screens()->ShowUI(UIIndex::UIQuestInfo);
}

void UIQuestInfo::OnSetUp(const UIParamRef&) {
  const auto& running = RemoteConfigManager::seasonalEventData;
  // An empty season lets the sums below run without a check; their results are then dropped in
  // favour of "several".
  const SeasonalEventData season = running.value_or(SeasonalEventData{});
  const auto show = [&](Label* label, const std::string& format, double number) {
    label->SetText(Replace(format, "{0}", running ? FormatShortest(number) : kNumberWithoutSeason));
  };
  // Rounded to whole days, so 170 hours show as 7. The renewal time below is not rounded: 36 hours
  // are 1.5 days.
  show(txtDuration, strDuration, RoundToInt(season.duration / kHoursPerDay));
  show(txtResetQuest, strResetQuest, season.countdownAdditiveQuest / kHoursPerDay);
  show(txtQuestDescription, strQuestDescription, season.maxSeasonalQuest);
}

}  // namespace qv
