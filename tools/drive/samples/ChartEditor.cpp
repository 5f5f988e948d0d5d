/*
 * Shows the tap-to-start screen over a solo song whose "Skip" has been tapped.
 */
#include "drive/Sample.h"

namespace qv::drive {
namespace {

const Sample kTapToStart({UIIndex::UITapToStart, [] { return UIParamRef(); },
                          "enter solo 1001\nuntil text \"Skip\"\ntap \"Skip\"\nwait 3.8", 0.6});

}  // namespace
}  // namespace qv::drive
