/*
 * Picks the lesson for the number of games played and puts its verb into the instruction while its
 * notes are being taught.
 */
#include "game/tutorial/lessons/Lesson.h"

#include <string_view>

#include "engine/core/Lists.h"
#include "game/data/chart/ChartLibrary.h"

namespace qv {
namespace {

constexpr std::string_view kTap = "TAP";
constexpr Lesson kLessons[kLessonCount] = {
    {"tap", "TAP", 0, "Tap to the beat", "Tap each tile as it reaches the glowing line"},
    {"hold", "HOLD", 3, "Hold the long tiles", "Press on the line and hold until the tile is gone"},
    {"swipe", "SWIPE", 4, "Swipe the arrows", "Press on the line, then flick along the arrow", "+ arrows"},
};

}  // namespace

const Lesson* LessonAt(int countPlayGame) {
  // Past the last lesson the result is null, which `Reworded` takes as no change.
  return HasIndex(kLessons, countPlayGame) ? &kLessons[countPlayGame] : nullptr;
}

std::string Reworded(std::string instruction, const Lesson* lesson, int countNote) {
  const size_t place = instruction.find(kTap);
  // With the verb "HOLD" and 3 taught notes, "TAP now" becomes "HOLD now" for `countNote` 0 to 2
  // and stays as it is from 3 on. Only the first "TAP" in capitals is replaced.
  if (lesson && countNote < lesson->taughtNotes && place != std::string::npos) {
    instruction.replace(place, kTap.size(), lesson->verb);
  }
  return instruction;
}

}  // namespace qv
