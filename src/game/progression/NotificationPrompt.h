#pragma once

namespace qv {

/// Has the next reward popup ask for the permission to notify, unless it is granted or was asked for lately.
/// Returns whether it will ask.
bool MakeNotificationPromptDue(int source);

}  // namespace qv
