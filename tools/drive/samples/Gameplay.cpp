#include "drive/Sample.h"

namespace qv::drive {
namespace {

UIParamRef NoRecord() { return {}; }

const Sample kGameplay({UIIndex::UIGameplay, NoRecord, "enter battle 1001\nplay notes 32"});

}  // namespace
}  // namespace qv::drive
