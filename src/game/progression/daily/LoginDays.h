#pragma once

#include <string>
#include <vector>

// The days of the running login cycle, counted from 0.

namespace qv {

/// Each day's reward text.
std::vector<std::string> LoginRewards();
bool IsLoginDayClaimed(int day);

/// The values are reported as the claim's "type".
enum class LoginClaim { Today = 1, Missed = 2 };
void LogLoginClaim(int day, LoginClaim claim);

}  // namespace qv
