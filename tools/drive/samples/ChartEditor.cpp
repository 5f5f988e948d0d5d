#include "drive/Sample.h"

namespace qv::drive {
namespace {

const Sample kTapToStart({UIIndex::UITapToStart, [] { return UIParamRef(); }, "enter solo 1001\nwait 1"});

}  // namespace
}  // namespace qv::drive
