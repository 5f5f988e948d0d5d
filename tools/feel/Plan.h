#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace qv::feel {

/// A key that goes down or up at a moment of the song.
struct KeyStep {
  double songSeconds = 0;
  Key key = Key::None;
  bool isDown = false;
  int lane = 0;
  /// The chart time of the note that it plays.
  double noteTime = 0;
  /// How much faster than on the traced way (`Plan::wayRows`) the notes come when it goes down: later stages are
  /// faster.
  double wayPace = 1;
};

/// A note whose middle is looked for on the hit line: taps, swipes and chords, not holds, whose heads stop there.
struct NoteMark {
  double noteTime = 0;
  int lane = 0;
  double wayPace = 1;
};

/// A swipe as the chart has it, and the key of its direction.
struct WrittenSwipe {
  int lane = 0;
  double noteTime = 0;
  Key direction = Key::None;
};

/// A player swipes what looks like a swipe. The rehearsal's taps on written swipes get the direction key beside the
/// lane key, down and up with it, so that the keys fit the note whatever the game spawned; on a coin the arrow does
/// nothing.
void AddDirectionKeys(const std::vector<WrittenSwipe>& swipes, std::vector<KeyStep>& keys);

/// What a run on one chart will do, found by playing it first without a window.
struct Plan {
  std::vector<KeyStep> keys;
  std::vector<NoteMark> marks;
  /// The presses that a perfect play makes: one for each note, chords counting one for each lane.
  int presses = 0;
  /// Where each lane meets the hit line, in window pixels from the top left.
  std::vector<float> laneX;
  float hitLineY = 0;
  /// The song's audio, one channel, at the mixing rate.
  std::vector<float> song;
  int sampleRate = 0;
  /// Where a note's middle is in each lane, in window rows, from `kWayStart` seconds before its moment on, a
  /// millisecond a step: the camera's perspective, as the game draws it.
  std::vector<std::vector<float>> wayRows;
  static constexpr double kWayStart = -0.3;
  static constexpr double kWayStep = 0.001;
  /// The notes' spacing on the lanes (`TrackManager::beatSize`) when the way was traced.
  float waySpacing = 0;
  /// How far the pause screen's setting moves the hit line along the notes' way in a second of their travel.
  double hitLineUnitsPerSecond = 0;
  /// The share of a tile's picture by which its face, which meets the line on the beat, lies up the lane from the
  /// picture's middle.
  double faceRise = 0;
};

/// Plays `chart` (a hard one is its song's id plus 20000) without a window and on a virtual clock, by keys, and
/// notes what it pressed and when. The hit line is moved by `hitLineUnits`, as the pause screen would.
Plan MakePlan(int chart, float hitLineUnits);

/// How long before its moment a note in `lane` has its middle on `row`, by the camera's perspective.
double SecondsBefore(const Plan& plan, int lane, double row);

/// The lanes' units that move the hit line so that notes meet it `milliseconds` later.
float HitLineUnits(const Plan& plan, double milliseconds);

/// Leaves `dataDir` as a player past the lessons would have it, with the hit line moved by `hitLineUnits`.
void PrepareDataFolder(const std::string& dataDir, float hitLineUnits);

}  // namespace qv::feel
