#pragma once

#include <string>

#include "drive/Script.h"

namespace qv::drive {

/// Runs a script to its end or its first failure, which it reports, and returns the exit code. Besides a session's
/// commands it knows `include`, `restart` and `kill`, of which the last two end this process. A `kill` must be the
/// script's last line.
int RunScript(Script script);

/// The option with which `restart` hands the rest of the script to a new process, and what reads it there.
inline constexpr const char* kResumeOption = "--resume";
Script ReceiveScript(int descriptor);

}  // namespace qv::drive
