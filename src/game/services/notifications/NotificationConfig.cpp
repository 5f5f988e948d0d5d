/*
 * Picks the wording of the reminders from the loaded table and the player's save.
 * `NotificationConvert` walks the table, and each entry draws one title with its content, which is
 * then kept beside the entry's channel and delay.
 */
#include "game/services/notifications/NotificationConfig.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/LoadTable.h"

namespace qv {
namespace {

constexpr auto kLoginReminderId = "1";

// A stage not yet reached always gives the replacements: a count of 2 against an index of 3. A
// negative index does too, except for the login reminder on the first day.
bool UsesMainTexts(const NotificationConfigData& entry, const GameSave& save) {
  if (save.countStartNewFeature < entry.indexNewFeature) return false;
  const bool isFirstLoginDay =
      entry.info.id == kLoginReminderId && save.currentDateLogin == 0 && !entry.titleReplace.empty();
  return isFirstLoginDay || (entry.indexNewFeature >= 0 && !entry.title.empty());
}

}  // namespace

NotificationText NotificationConfigData::GetRandomNotification() const {
  const bool isMain = UsesMainTexts(*this, CurrentSave());
  const std::vector<std::string>& titles = isMain ? title : titleReplace;
  const std::vector<std::string>& contents = isMain ? content : contentReplace;
  // One index serves both lists, so a title keeps its own content. With three titles and two
  // contents, index 2 gives empty texts.
  const int index = Random::Shared().Range(0, Count(titles));
  if (!HasIndex(titles, index) || !HasIndex(contents, index)) return {};
  return {titles[index], contents[index]};
}

const NotificationConfig* NotificationConfig::Instance() { return LoadTable<NotificationConfig>("NotificationConfig"); }

void NotificationConfig::NotificationChanged() {
  if (lstNotify.empty()) return;
  lstNotify.back() = {.info = {"default_channel_" + std::to_string(lstNotify.size()), "General", "Default", "Main"}};
}

void NotificationConvertData::UpdateData(const NotificationConfigData& entry) {
  *this = {entry.GetRandomNotification(), entry.time, entry.info, entry.replaceContent};
}

void NotificationConvert::UpdateData(const NotificationConfig& config) {
  // The list never shrinks: after five records, a table of three leaves the last two as they were.
  data.resize(std::max(data.size(), config.lstNotify.size()));
  for (int index = 0; index < Count(config.lstNotify); ++index) data[index].UpdateData(config.lstNotify[index]);
}

}  // namespace qv
