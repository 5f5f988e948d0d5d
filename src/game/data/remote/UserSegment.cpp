/*
 * Tells whether the player is a paid user from the segment in the settings, read afresh each time.
 */
#include "game/data/remote/UserSegment.h"

#include "engine/core/Strings.h"
#include "platform/Platform.h"
#include "platform/settings/SettingsStore.h"

namespace qv {

std::string StoredUserSegment() { return Platform::Get().Settings().GetString(kUserSegmentKey); }

// A longer text that contains the paid segment's name also counts.
bool IsPaidUser() { return Contains(StoredUserSegment(), kPaidSegment); }

}  // namespace qv
