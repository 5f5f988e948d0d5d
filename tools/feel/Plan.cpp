/*
 * Rehearses a chart in a session of its own and turns it into timed keys, note marks and the
 * geometry of the lanes on screen. The order inside `MakePlan` matters. The lanes' places and the
 * traced spacing come first, because the key callback reads both from the half-filled plan. The
 * written swipes are gathered before the notes are played, and only afterwards are direction keys
 * added, presses counted and the steps sorted. The later functions convert between rows, times and
 * hit line units from a finished plan, or write the same set-up into a data folder.
 */
#include "feel/Plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drive/Player.h"
#include "drive/Session.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/lanes/LaneArt.h"
#include "game/rhythm/lanes/NoteTemplates.h"
#include "game/rhythm/lanes/SpawnRules.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv::feel {
namespace {

using Tessaline::KeyboardInputHandler;
using Tessaline::MatchHost;
using Tessaline::MidiNote;
using Tessaline::Note;
using Tessaline::SongManager;
using Tessaline::Track;

/// A key let go sooner than this after it went down may fall into the same frame of the game.
constexpr double kShortestPress = 0.05;

// Chart 21002 is above the offset of 20000 and so turns hard mode on, while `MakePlan` enters the
// song by the remainder, 1002.
std::string SetUpLines(int chart, float hitLineUnits) {
  return fmt::format("set midgame\n set save deltaPerfectBar {}\n set save isHardMode {}\n", hitLineUnits,
                     chart > kHardChartOffset);
}

// Averages the interleaved channels of each frame, so a stereo pair of 0.2 and 0.6 becomes 0.4.
std::vector<float> OneChannel(const AudioClip& clip) {
  const std::vector<float> samples = clip.ReadSamples();
  const int channels = clip.Channels();
  std::vector<float> mono(samples.size() / channels);
  for (std::size_t frame = 0; frame < mono.size(); ++frame) {
    float sum = 0;
    for (int channel = 0; channel < channels; ++channel) sum += samples[frame * channels + channel];
    mono[frame] = sum / static_cast<float>(channels);
  }
  return mono;
}

// The order of `laneX` is the lanes' own, as `MakePlan` finds a key's lane by its index here.
// `hitLineY` keeps the value of the last lane.
void ReadLayout(const SongManager& song, Plan& plan) {
  const MatchHost& match = *song.match;
  for (int lane = 0; lane < Count(song.trackManager->tracks); ++lane) {
    const Vec2 point =
        Screen::CanvasToWindow(Vec2(match.camera->WorldToScreenPoint(match.GetTransPerfect(lane)->Position())));
    plan.laneX.push_back(point.x);
    plan.hitLineY = point.y;
  }
}

/// A note on its way down, and its lane.
std::pair<const Note*, int> MovingNote(const SongManager& song) {
  // Takes the first match in lane order, which need not be the note nearest the line. Without one
  // the pointer is null, which the wait in `MeasureHitLineUnits` relies on.
  for (int lane = 0; lane < Count(song.trackManager->tracks); ++lane) {
    for (const Note* note : song.trackManager->tracks[lane]->runtimeNote) {
      if (note->isMoving && note->GetNode()->IsActive()) return {note, lane};
    }
  }
  return {nullptr, 0};
}

/// A note moves along its lane at `velocity`; each lane's notes take the same way beside it.
void TraceWays(const Note& note, int noteLane, Vec3 velocity, float secondsToGo, const SongManager& song, Plan& plan) {
  constexpr double kWayEnd = 1.5;
  const MatchHost& match = *song.match;
  const Vec3 onLine = note.GetNode()->Position() + velocity * secondsToGo;
  for (int lane = 0; lane < Count(song.trackManager->tracks); ++lane) {
    const Vec3 across = match.GetTransPerfect(lane)->Position() - match.GetTransPerfect(noteLane)->Position();
    std::vector<float>& rows = plan.wayRows.emplace_back();
    // Negative times lie past the line. With steps of a millisecond from -0.3, index 300 is the
    // note's own moment and index 800 half a second before it.
    for (double before = Plan::kWayStart; before <= kWayEnd; before += Plan::kWayStep) {
      const Vec3 world = onLine + across - velocity * static_cast<float>(before);
      rows.push_back(Screen::CanvasToWindow(Vec2(match.camera->WorldToScreenPoint(world))).y);
    }
  }
}

/// The line and the notes live in nodes of their own scales, so the setting's units are found by moving the line by
/// one and watching a note move for a frame, in the world's units.
double MeasureHitLineUnits(drive::Session& session, SongManager& song, Plan& plan) {
  constexpr double kPatience = 30;
  if (!session.WaitUntil([&] { return song.songPosition > 0 && MovingNote(song).first; }, kPatience)) {
    throw std::runtime_error("no note came");
  }
  const auto [found, noteLane] = MovingNote(song);
  // The note may be gone after the step, so it is held by a reference that is tested again before
  // use.
  const Ref<const Note> note = found;
  const Vec3 from = note->GetNode()->Position();
  const double fromSeconds = song.songPosition;
  session.Step();
  if (!note || song.songPosition <= fromSeconds) throw std::runtime_error("the note did not move");
  // Divided by the song's own advance rather than a nominal frame time, so the speed is per second
  // of song, the unit of `noteTime`.
  const Vec3 velocity = (note->GetNode()->Position() - from) / static_cast<float>(song.songPosition - fromSeconds);

  // Position and song time are both read after the step, so the time to go belongs to the place
  // the trace starts from.
  TraceWays(*note, noteLane, velocity, static_cast<float>(note->noteTime - song.songPosition), song, plan);
  plan.waySpacing = song.trackManager->beatSize;

  Node& line = *song.match->transPerfect;
  const Vec3 place = line.LocalPosition();
  const Vec3 before = line.Position();
  line.SetLocalPosition(place + Vec3(1, 0, 0));
  const Vec3 perUnit = line.Position() - before;
  // Put back at once, since the rehearsal goes on with this same line.
  line.SetLocalPosition(place);
  // Projects the velocity on the line's shift for one unit. If a unit moves the line by 2 in the
  // world and notes travel 10 a second the same way, this gives 20 / 4 = 5 units a second.
  return glm::dot(velocity, perUnit) / glm::dot(perUnit, perUnit);
}

/// Read before the notes spawn: a skill may turn a swipe into a coin as it spawns, and whether it still runs then can
/// fall either way of a frame, in the rehearsal as in the game.
std::vector<WrittenSwipe> WrittenSwipes(const SongManager& song) {
  const KeyboardInputHandler& keyboard = *song.GetNode()->GetInChildren<KeyboardInputHandler>();
  std::vector<WrittenSwipe> swipes;
  for (int lane = 0; lane < Count(song.trackManager->tracks); ++lane) {
    for (const MidiNote* note : song.trackManager->tracks[lane]->allNotes) {
      if (const auto direction = Tessaline::SwipeDirectionOf(Tessaline::SpawnedCode(note->noteOctave, {}))) {
        swipes.push_back({lane, note->time, keyboard.DirectionKey(*direction)});
      }
    }
  }
  return swipes;
}

}  // namespace

Plan MakePlan(int chart, float hitLineUnits) {
  drive::Session session;
  session.Run(SetUpLines(chart, hitLineUnits) + fmt::format("enter solo {}", chart % kHardChartOffset));
  SongManager* song = Scenes::Find<SongManager>();
  if (!song || !song->defaultSong || !song->defaultSong->clip) throw std::runtime_error("the chart has no song");
  // The song's samples are used as they are, without resampling, so positions in them count as
  // time only at this rate.
  if (song->defaultSong->clip->SampleRate() != kMixRate) throw std::runtime_error("the song is not at the mixing rate");

  Plan plan;
  plan.sampleRate = kMixRate;
  plan.song = OneChannel(*song->defaultSong->clip);
  ReadLayout(*song, plan);
  plan.faceRise = Tessaline::kFaceRise;
  plan.hitLineUnitsPerSecond = MeasureHitLineUnits(session, *song, plan);

  const auto onKey = [&](Key key, bool isDown, double noteTime) {
    const SongManager& running = *Scenes::Find<SongManager>();
    const KeyboardInputHandler* keyboard = running.GetNode()->GetInChildren<KeyboardInputHandler>();
    // Stays -1 for a key that belongs to no lane, such as a direction key; the counting below
    // passes over such steps.
    int lane = -1;
    for (int index = 0; index < Count(plan.laneX); ++index) {
      if (keyboard->LaneKey(index) == key) lane = index;
    }
    // The press goes in at the note's own moment, and comes up when the driver let it go, a frame after it saw the
    // hold end.
    const double moment = isDown ? noteTime : std::max<double>(running.songPosition, noteTime + kShortestPress);
    // For a note at 10 s, a release seen at 10.02 is moved to 10.05, and one seen at 10.8 stays
    // there. The last value is the pace: a spacing of 12 against a traced 10 gives 1.2.
    plan.keys.push_back({moment, key, isDown, lane, noteTime, running.trackManager->beatSize / plan.waySpacing});
  };
  const std::vector<WrittenSwipe> swipes = WrittenSwipes(*song);
  drive::PlayStyle style{.usesKeys = true, .onKey = onKey};
  if (!drive::PlayNotes(session, style).isFinished) throw std::runtime_error("the chart could not be played");
  AddDirectionKeys(swipes, plan.keys);

  // Only lane keys going down count, so a swipe's direction key adds no second press. A release
  // more than 0.1 s after the note's time marks a hold: a note at 10 s released at 10.05 gets a
  // mark, one released at 10.8 does not.
  for (const KeyStep& step : plan.keys) {
    if (!step.isDown || step.lane < 0) continue;
    ++plan.presses;
    const bool held = std::ranges::any_of(plan.keys, [&](const KeyStep& other) {
      return !other.isDown && other.key == step.key && other.noteTime == step.noteTime &&
             other.songSeconds > step.noteTime + 2 * kShortestPress;
    });
    if (!held) plan.marks.push_back({step.noteTime, step.lane, step.wayPace});
  }
  // A release moved later by the shortest press can fall behind the next note's press, and
  // `Presser` sends the steps in list order and stops at the first one past its limit. Being
  // stable, the sort leaves a lane key ahead of the direction key added for the same moment.
  std::ranges::stable_sort(plan.keys, {}, &KeyStep::songSeconds);
  return plan;
}

// Downs and ups both pass through the loop, so an added direction key gets its release too. The
// new steps carry lane -1 and are collected apart, because growing `keys` while walking it would
// invalidate the loop.
void AddDirectionKeys(const std::vector<WrittenSwipe>& swipes, std::vector<KeyStep>& keys) {
  constexpr double kSameNote = 1e-4;
  std::vector<KeyStep> added;
  for (const KeyStep& step : keys) {
    if (step.lane < 0) continue;
    const auto swipe = std::ranges::find_if(swipes, [&](const WrittenSwipe& each) {
      return each.lane == step.lane && std::abs(each.noteTime - step.noteTime) < kSameNote;
    });
    if (swipe == swipes.end()) continue;
    // A swipe that the rehearsal already played with its direction key is left as it is.
    const bool isSwiped = std::ranges::any_of(
        keys, [&](const KeyStep& other) { return other.key == swipe->direction && other.noteTime == step.noteTime; });
    if (!isSwiped) added.push_back({step.songSeconds, swipe->direction, step.isDown, -1, step.noteTime});
  }
  keys.insert(keys.end(), added.begin(), added.end());
}

double SecondsBefore(const Plan& plan, int lane, double row) {
  // Rows rise as the time to go grows.
  const std::vector<float>& rows = plan.wayRows.at(lane);
  // Window rows count from the top, so the numbers fall as a note is farther up, and the search
  // needs the descending order.
  const auto after = std::ranges::lower_bound(rows, static_cast<float>(row), std::greater<>());
  // Kept between 1 and the last index so that there are two neighbours to interpolate between; a
  // row beyond either end is extrapolated from the nearest pair.
  const auto index = std::clamp<std::ptrdiff_t>(after - rows.begin(), 1, static_cast<std::ptrdiff_t>(rows.size()) - 1);
  // If index 300 holds row 600 and index 301 holds 598, row 599 gives a share of 0.5 and so 0.0005
  // s before the moment.
  const double share = (row - rows[index - 1]) / (rows[index] - rows[index - 1]);
  return Plan::kWayStart + (static_cast<double>(index - 1) + share) * Plan::kWayStep;
}

// At 5 units a second, 20 ms becomes 0.1 units; a negative time moves the line the other way.
float HitLineUnits(const Plan& plan, double milliseconds) {
  return static_cast<float>(milliseconds / 1000 * plan.hitLineUnitsPerSecond);
}

void PrepareDataFolder(const std::string& dataDir, float hitLineUnits) {
  drive::Session session;
  // Set before the first command runs, so that the session's game works in this folder.
  session.options.game.dataDir = dataDir;
  session.Run(SetUpLines(0, hitLineUnits));
  // The set-up reaches the disk with the game's start.
  session.Game();
}

}  // namespace qv::feel
