/*
 * Holds the permission, the channels and the schedule in memory and saves them together as one
 * JSON file. Registering and scheduling change memory only, until Commit writes; Answer commits by
 * itself when it has an answer, and so also writes whatever else was waiting.
 */
#include "platform/notifications/NotificationCenter.h"

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "platform/files/FileStore.h"

namespace qv {
namespace {

template <class Record>
void Register(std::vector<Record>& records, Record record) {
  // A known id is overwritten in place and keeps its position; a new one goes to the end.
  Record* known = FindBy(records, &Record::id, record.id);
  (known ? *known : records.emplace_back()) = std::move(record);
}

}  // namespace

NotificationCenter::NotificationCenter(FileStore& files) : files_(files), stored_(files.Read(kFile).value_or("")) {
  FromJson(stored_, state_);
}

void NotificationCenter::RequestPermission() {
  if (state_.permission == NotificationPermission::NotRequested) isPrompting_ = true;
}

void NotificationCenter::Answer(std::optional<bool> isAllowed) {
  isPrompting_ = isOpeningSettings_ = false;
  if (!isAllowed) return;
  state_.permission = *isAllowed ? NotificationPermission::Allowed : NotificationPermission::Denied;
  if (!Commit()) Log::Warning("The notification permission could not be written");
}

void NotificationCenter::RegisterGroup(NotificationChannelGroup group) { Register(state_.groups, std::move(group)); }

void NotificationCenter::RegisterChannel(NotificationChannel channel) { Register(state_.channels, std::move(channel)); }

bool NotificationCenter::Commit() {
  const std::string text = ToJson(state_, JsonStyle::Indented);
  // Unchanged text costs no write. `stored_` moves on only after a successful one, so a failed
  // write is tried again at the next Commit.
  if (text != stored_ && !files_.Replace(kFile, text)) return false;
  stored_ = text;
  return true;
}

}  // namespace qv
