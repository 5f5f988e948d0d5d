#pragma once

#include <vector>

namespace qv::studio {

/// After the intro, these are the five stages of a match.
enum class Section { Intro, Verse, Lift, Chorus, Riff, LastChorus };

/// The last chord rings for this long.
inline constexpr double kEndingSeconds = 2.6;

struct Bar {
  Section section = Section::Intro;
  /// Where it starts in the song.
  double beat = 0;
  /// Its place in the section, from 0, and how many bars of the section follow it.
  int index = 0;
  int left = 0;
  /// The bar of the section's theme that it plays.
  int themeBar = 0;

  bool IsChorus() const { return section == Section::Chorus || section == Section::LastChorus; }
  bool IsInSecondHalf() const { return index > left; }
  bool LeadsToChorus() const { return section == Section::Lift || section == Section::Riff; }
};

/// The bars of a song of about a minute and a quarter, whose intro lasts `introSeconds` or more.
std::vector<Bar> LayOutSong(int bpm, double introSeconds);

}  // namespace qv::studio
