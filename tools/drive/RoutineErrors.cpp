/*
 * Tells routine log lines by their beginnings alone: the match is exact and case-sensitive, and
 * the same words further into a line do not count.
 */
#include "drive/RoutineErrors.h"

#include <algorithm>

namespace qv::drive {
namespace {

constexpr std::string_view kBeginnings[] = {
    "Arena song: ",  "newsong: ", "OnConsentInfoUpdated",        "OnWatchAdsClicked", "pause", "setting: ",
    "Show open ads", "sort: ",    "[BUNDLE] Failed to download",
};

}  // namespace

bool IsRoutineError(std::string_view line) {
  return std::ranges::any_of(kBeginnings, [line](std::string_view beginning) { return line.starts_with(beginning); });
}

}  // namespace qv::drive
