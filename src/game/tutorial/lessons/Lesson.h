#pragma once

#include <string>

namespace qv {

/// What one of the first matches teaches.
struct Lesson {
  /// As analytics name it.
  const char* technique;
  /// Stands for "TAP" in the instructions until `taughtNotes` have been played.
  const char* verb;
  int taughtNotes;
  const char* title;
  const char* advice;
  /// What a keyboard needs besides the lanes' keys.
  const char* moreKeys = "";
};

/// Null past the last lesson.
const Lesson* LessonAt(int countPlayGame);

/// An instruction that is written for taps, worded for the note that follows `countNote` played ones.
std::string Reworded(std::string instruction, const Lesson* lesson, int countNote);

}  // namespace qv
