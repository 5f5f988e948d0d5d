#pragma once

#include <string>

namespace qv {

/// The setting that holds the channel through which the player arrived, and its two values.
inline constexpr auto kUserSegmentKey = "USER_SEGMENT";
inline constexpr auto kOrganicSegment = "organic";
inline constexpr auto kPaidSegment = "paid_user";

/// Empty until the attribution has arrived once.
std::string StoredUserSegment();
bool IsPaidUser();

}  // namespace qv
