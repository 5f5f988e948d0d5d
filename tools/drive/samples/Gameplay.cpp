/*
 * Shows the gameplay screen in a battle that plays itself until "x45" appears.
 */
#include "drive/Sample.h"

namespace qv::drive {
namespace {

UIParamRef NoRecord() { return {}; }

const Sample kGameplay({UIIndex::UIGameplay, NoRecord,
                        "set save isAutoPlay true\nenter battle 1001\nuntil text \"x45\" 60", 0.1});

}  // namespace
}  // namespace qv::drive
