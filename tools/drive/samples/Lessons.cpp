/*
 * Reaches the guide and the first lesson by setting how many games the save has counted before a
 * solo song is entered: one for the guide, none for the lesson.
 */
#include "drive/Sample.h"

namespace qv::drive {
namespace {

UIParamRef NoRecord() { return {}; }

const Sample kGuide({UIIndex::UIGuide, NoRecord, "set save countPlayGame 1\nenter solo 1001\nwait 2"});
const Sample kLesson({UIIndex::UITutorialGameplay, NoRecord,
                      "set save countPlayGame 0\nset save firstTap false\nenter solo 501\nuntil text \"TAP NOW!\""});

}  // namespace
}  // namespace qv::drive
