/*
 * Plays one chart through the real game and prints how well sound, picture and judgement agree, as
 * "feel." figures on standard output with remarks on standard error. Measure sets up the recording
 * and camera before starting the game, waits for the song and then for the last key, and stops
 * them all before gathering the results in a Run. The report functions only read that Run and the
 * footage. Sound is counted in samples while keys and frames are in clock seconds, so the Run's
 * conversions join the two. With a debug folder, the raw data behind the figures is written too.
 */
#include "feel/Measure.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <thread>

#include "feel/Alignment.h"
#include "feel/Crossing.h"
#include "feel/Figures.h"
#include "feel/Footage.h"
#include "feel/GameProcess.h"
#include "feel/Keyboard.h"
#include "feel/Plan.h"
#include "feel/Presser.h"
#include "feel/Recording.h"
#include "feel/SoundClock.h"
#include "feel/StripCamera.h"

namespace qv::feel {
namespace {

/// Start-up, the loading screen, the opening scene and the count-in.
constexpr double kSecondsToSong = 90;
/// For the last sounds and pictures to come in.
constexpr double kAfterLastKey = 1;
/// A song heard through drop-outs and stalls takes longer than its length.
constexpr double kSlack = 15;
/// The strip holds the notes' last approach and the line.
constexpr int kRowsAboveLine = 220;
// With the rows above, the strip is 280 rows tall.
constexpr int kRowsBelowLine = 60;
constexpr int kHalfBand = 30;
// In seconds, and turned into samples for the search after a press: 7200 at 48 kHz.
constexpr double kLongestSound = 0.15;
/// A press waits at least this long for the game to see it: the frame that shows it is drawn after.
constexpr double kFramesBeforeIt = 0.004;
/// A rate is read over this many frames, half a second at 60: long enough that the camera's beat hardly shows, short
/// enough that a slow stretch does.
constexpr int kFramesPerRate = 30;
/// The shortest loss of sound that counts as a drop-out.
constexpr double kGapSeconds = 0.002;

void Report(std::string_view name, double value) {
  // Keeps three decimals, so 12.34567 is printed as 12.346. The flush below lets a figure get out
  // even if a later step throws.
  fmt::print("feel.{} {}\n", name, std::round(value * 1000) / 1000);
  std::fflush(stdout);
}

void Tell(std::string_view text) { fmt::print(stderr, "{}\n", text); }

/// Where the game's processor time went, for whoever makes it cheaper.
void TellThreadTimes(const std::vector<ThreadTime>& kinds, double wallSeconds) {
  std::vector<std::string> parts;
  for (const ThreadTime& kind : kinds) {
    const std::string threads = kind.threads > 1 ? fmt::format(" ({} threads)", kind.threads) : "";
    // Processor seconds over wall seconds give cores: 3 seconds spent in 60 are 0.05. A kind with
    // several threads can exceed 1.
    parts.push_back(fmt::format("{}{} {:.2f}", kind.kind, threads, kind.seconds / wallSeconds));
  }
  Tell(fmt::format("the game's processor time, in cores: {}", fmt::join(parts, ", ")));
}

void WaitFor(const std::function<bool()>& isDone, double seconds, const std::function<bool()>& isAlive,
             const char* lateness) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Asks isDone first, so a game that ends just after the goal is reached does not count as a
  // failure. Otherwise a dead game is reported at once instead of after the whole wait, and
  // `lateness` is the error's text when time runs out.
  while (!isDone()) {
    if (!isAlive()) throw std::runtime_error("the game ended before the song did");
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(lateness);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

/// What was recorded, seen and sent in one run.
struct Run {
  // Only referred to, so the plan must outlive the run.
  const Plan& plan;
  std::vector<float> recording;
  SoundClock clock;
  std::vector<Match> matches;
  std::vector<SentKey> sent;
  std::vector<Judged> judged;
  double cpuCores = 0;
  double firstKeySeconds = 0, lastKeySeconds = 0;

  double HeardSeconds(double songSeconds) const {
    // Song seconds become a song sample, the matches place that sample in the recording, and the
    // clock turns the place into a moment comparable with key presses and frames.
    return clock.SecondsAt(RecordedAt(matches, songSeconds * plan.sampleRate));
  }
  /// The moment of the song heard at a moment of the clock.
  double SongSecondsAt(double seconds) const {
    const double recorded = clock.SampleAt(seconds);
    // Needs the matches in order of `recorded`, and at least one of them. The first match at or
    // after the sample is used, and the last one serves for anything later.
    const auto later = std::ranges::lower_bound(matches, recorded, {},
                                                [](const Match& match) { return static_cast<double>(match.recorded); });
    const Match& nearest = later == matches.end() ? matches.back() : *later;
    // An offset is the recorded place less the song's. At 48 kHz, recorded sample 528000 with
    // offset 48000 is song sample 480000, or 10 seconds.
    return (recorded - nearest.offset) / plan.sampleRate;
  }
};

// Steps with a negative lane belong to no lane; they are sent like the rest but kept out of the
// press figures.
bool IsLaneKeyDown(const SentKey& sent) { return sent.step.isDown && sent.step.lane >= 0; }

void ReportSound(const Run& run) {
  const Match& first = run.matches.front();
  const Match& last = run.matches.back();
  const double minutes = static_cast<double>(last.recorded - first.recorded) / run.plan.sampleRate / 60;
  // An offset that grows by 96 samples at 48 kHz over two minutes is 2 ms, or a drift of 1 ms a
  // minute.
  Report("drift_ms_per_min", (last.offset - first.offset) / run.plan.sampleRate * 1000 / minutes);
  int gaps = 0;
  for (std::size_t index = 1; index < run.matches.size(); ++index) {
    // A rising offset means the recording went on while the song did not. At 48 kHz a step of 96
    // samples between neighbouring matches counts; slow drift stays below that, and a falling
    // offset is not counted.
    if (run.matches[index].offset - run.matches[index - 1].offset >= kGapSeconds * run.plan.sampleRate) ++gaps;
  }
  Report("gaps_per_min", gaps / minutes);

  // The song is taken out first, or its own notes would be mistaken for hit sounds.
  const std::vector<float> rest = WithoutSong(run.recording, run.plan.song, run.matches);
  std::vector<double> delays;
  for (const SentKey& sent : run.sent) {
    if (!IsLaneKeyDown(sent)) continue;
    const std::optional<double> start = SoundStartAfter(rest, run.clock.SampleAt(sent.seconds),
                                                        static_cast<std::int64_t>(kLongestSound * run.plan.sampleRate));
    // Presses with no sound found are left out of the median, which is why the count is told
    // beside it.
    if (start) delays.push_back(run.clock.SecondsAt(*start) - sent.seconds);
  }
  Report("key_sound_median_ms", Median(delays) * 1000);
  Tell(fmt::format("hit sounds found after {} of {} presses", delays.size(),
                   std::ranges::count_if(run.sent, IsLaneKeyDown)));
}

void ReportPicture(const Run& run, const Footage& footage, const std::string& debugDir) {
  std::vector<std::vector<Sighting>> notes;
  std::vector<const NoteMark*> marks;
  std::vector<double> pressMoments, pictureDelays;
  for (const NoteMark& mark : run.plan.marks) {
    // Times are compared exactly, so a mark and its key step must carry the very same value.
    const auto sent = std::ranges::find_if(run.sent, [&](const SentKey& key) {
      return IsLaneKeyDown(key) && key.step.lane == mark.lane && key.step.noteTime == mark.noteTime;
    });
    // A note whose key was never sent, as when only part of the song is played, is dropped here.
    // `notes`, `marks` and `pressMoments` then grow together, so one index means the same note in
    // all three.
    if (sent == run.sent.end()) continue;
    notes.push_back(footage.Follow(mark.lane, run.plan.hitLineY, sent->seconds + kFramesBeforeIt));
    marks.push_back(&mark);
    pressMoments.push_back(sent->seconds);
    // Without a frame that shows the note gone, the press adds nothing to the picture delay.
    if (const std::optional<double> gone = footage.Gone(mark.lane, notes.back(), sent->seconds)) {
      pictureDelays.push_back(*gone - sent->seconds);
    }
  }
  // Each sighting tells when its note will reach the line as drawn, by the camera's perspective. The frames nearest
  // the line tell its moment there, as they wander from the song.
  std::vector<double> lineBefore;
  for (int lane = 0; lane < static_cast<int>(run.plan.laneX.size()); ++lane) {
    const double row = footage.LineRow(lane, run.plan.hitLineY);
    lineBefore.push_back(SecondsBefore(run.plan, lane, row));
    // The sign is turned for reading: -0.002 is told as met 2.0 ms after the note's moment.
    Tell(fmt::format("lane {}: the hit line drawn at row {:.1f}, met {:.1f} ms after the note's moment", lane, row,
                     -lineBefore.back() * 1000));
  }
  std::vector<double> lengths;
  for (std::size_t index = 0; index < marks.size(); ++index) {
    for (const Sighting& sighting : notes[index]) {
      // A cut-off sighting would look too short and pull the median down.
      if (sighting.isWhole) lengths.push_back(TileSeconds(run.plan, marks[index]->lane, sighting));
    }
  }
  const double tileSeconds = lengths.empty() ? 0 : Median(lengths);
  std::vector<std::vector<double>> heardInLane(run.plan.laneX.size());
  for (const KeyStep& step : run.plan.keys) {
    // Taken from the planned keys rather than the marks, so a lane's list also holds presses that
    // were not sent or have no mark.
    if (step.isDown && step.lane >= 0) heardInLane[step.lane].push_back(run.HeardSeconds(step.noteTime));
  }
  std::vector<std::optional<double>> crossings;
  for (std::size_t index = 0; index < marks.size(); ++index) {
    const int lane = marks[index]->lane;
    const NoteOnTheWay note{lane, run.HeardSeconds(marks[index]->noteTime), heardInLane[lane], lineBefore[lane],
                            marks[index]->wayPace};
    // Pushed even when empty, to keep the crossings in step with `marks`.
    crossings.push_back(LineCrossing(run.plan, note, tileSeconds, notes[index]));
  }
  std::vector<double> syncs;
  std::vector<const NoteMark*> synced;
  std::vector<std::vector<double>> momentsByLane(run.plan.laneX.size());
  for (std::size_t index = 0; index < marks.size(); ++index) {
    // The press is marked in the debug picture even if its note has no crossing.
    momentsByLane[marks[index]->lane].push_back(pressMoments[index]);
    if (!crossings[index]) continue;
    // Positive when the picture is late: a note that meets the line at 20.020 and is heard at
    // 20.000 gives 20 ms.
    syncs.push_back(*crossings[index] - run.HeardSeconds(marks[index]->noteTime));
    synced.push_back(marks[index]);
    momentsByLane[marks[index]->lane].push_back(*crossings[index]);
  }
  Tell(fmt::format("notes followed onto the line: {} of the {} pressed", syncs.size(), marks.size()));
  // Stops before a median is taken of nothing.
  if (syncs.empty()) throw std::runtime_error("no note was seen on the screen: is the game's window on the display?");
  Report("sync_median_ms", Median(syncs) * 1000);
  Report("sync_p10_ms", Percentile(syncs, 0.1) * 1000);
  Report("sync_p90_ms", Percentile(syncs, 0.9) * 1000);
  Report("key_picture_median_ms", Median(pictureDelays) * 1000);
  Report("fps_median", Median(footage.FrameRates(run.firstKeySeconds, run.lastKeySeconds, kFramesPerRate)));

  if (debugDir.empty()) return;
  constexpr double kPictureSeconds = 4;
  for (std::size_t lane = 0; lane < momentsByLane.size(); ++lane) {
    const Bitmap picture =
        footage.Picture(static_cast<int>(lane), run.firstKeySeconds - 0.5, run.firstKeySeconds + kPictureSeconds,
                        run.plan.hitLineY, momentsByLane[lane]);
    std::ofstream(fmt::format("{}/lane{}.png", debugDir, lane), std::ios::binary) << picture.ToPng();
  }
  std::ofstream syncTable(debugDir + "/sync.csv");
  for (std::size_t index = 0; index < syncs.size(); ++index) {
    // Columns are the note's time in seconds, its lane, and its sync in milliseconds.
    syncTable << fmt::format("{:.4f},{},{:.2f}\n", synced[index]->noteTime, synced[index]->lane, syncs[index] * 1000);
  }
  std::ofstream frameTable(debugDir + "/frames.csv");
  for (double interval : footage.FrameIntervals(run.firstKeySeconds, run.lastKeySeconds)) {
    frameTable << interval * 1000 << "\n";
  }
  std::ofstream sightingTable(debugDir + "/sightings.csv");
  for (std::size_t index = 0; index < marks.size(); ++index) {
    for (const Sighting& sighting : notes[index]) {
      // The second column is milliseconds from the press, negative before it; the last is 1 for a
      // whole sighting and 0 for a cut one.
      sightingTable << fmt::format("{:.4f},{:.1f},{:.1f},{:.1f},{:d}\n", marks[index]->noteTime,
                                   (sighting.seconds - pressMoments[index]) * 1000, sighting.top, sighting.bottom,
                                   sighting.isWhole);
    }
  }
}

void ReportJudgement(const Run& run) {
  std::vector<double> errors;
  int perfect = 0, graded = 0;
  // Lets each logged judgement answer one press only, so two presses matching the same note cannot
  // both claim it.
  std::vector<bool> isUsed(run.judged.size());
  for (const SentKey& sent : run.sent) {
    if (!IsLaneKeyDown(sent)) continue;
    for (std::size_t index = 0; index < run.judged.size(); ++index) {
      const Judged& judged = run.judged[index];
      // The logged time is rounded text, so it is matched within half a millisecond: 12.34567
      // logged as 12.3457 still fits.
      if (isUsed[index] || judged.lane != sent.step.lane || std::abs(judged.noteTime - sent.step.noteTime) > 5e-4) {
        continue;
      }
      isUsed[index] = true;
      // Compares the game's own song clock with the moment of the song that could be heard as the
      // key went down.
      errors.push_back(std::abs(judged.songSeconds - run.SongSecondsAt(sent.seconds)));
      if (judged.grade != "Miss") ++graded;
      if (judged.grade == "Perfect") ++perfect;
      break;
    }
  }
  const auto presses = static_cast<double>(std::ranges::count_if(run.sent, IsLaneKeyDown));
  Report("judge_error_p90_ms", Percentile(errors, 0.9) * 1000);
  // The share is of all lane presses, so one that the game never judged lowers it.
  Report("perfect_share", presses > 0 ? perfect / presses : 0);
  // Counts presses graded "Miss" together with those that got no judgement: 100 presses with 97
  // graded give 3.
  Report("misses", presses - graded);
}

void ReportClock(const Run& run, const std::string& debugDir) {
  const std::vector<double> residuals(run.clock.Residuals().begin(), run.clock.Residuals().end());
  double likeness = 0;
  for (const Match& match : run.matches) likeness += match.likeness;
  Tell(
      fmt::format("sound server's clock {:+.1f} ppm, earliest arrivals within {:.3f} ms of the line (p90); "
                  "{} windows matched to the song, likeness {:.3f} on average",
                  run.clock.RatePpm(), Percentile(residuals, 0.9), run.matches.size(),
                  likeness / static_cast<double>(run.matches.size())));
  if (debugDir.empty()) return;
  std::ofstream offsets(debugDir + "/offsets.csv");
  for (const Match& match : run.matches) {
    // Recorded place and offset are in samples, followed by the match's likeness and gain.
    offsets << match.recorded << "," << match.offset << "," << match.likeness << "," << match.gain << "\n";
  }
  // Bare floats in the machine's byte order with no header, so whoever opens the file must know
  // the sample rate.
  std::ofstream(debugDir + "/recording.f32", std::ios::binary)
      .write(reinterpret_cast<const char*>(run.recording.data()),
             static_cast<std::streamsize>(run.recording.size() * sizeof(float)));
  std::ofstream(debugDir + "/song.f32", std::ios::binary)
      .write(reinterpret_cast<const char*>(run.plan.song.data()),
             static_cast<std::streamsize>(run.plan.song.size() * sizeof(float)));
  std::ofstream arrivals(debugDir + "/clock.csv");
  for (double residual : residuals) arrivals << residual << "\n";
}

}  // namespace

void Measure(const FeelOptions& options) {
  Plan plan = MakePlan(options.chart, 0);
  // Turning milliseconds into units takes a plan, so one is made with no shift first and made
  // again below if a shift is wanted.
  const float hitLineUnits = HitLineUnits(plan, options.hitLineMs);
  if (options.hitLineMs != 0) plan = MakePlan(options.chart, hitLineUnits);
  // The same shift goes into the folder the game is started with, so that plan and game place the
  // line alike.
  PrepareDataFolder(options.dataDir, hitLineUnits);
  if (!options.debugDir.empty()) std::filesystem::create_directories(options.debugDir);
  Tell(fmt::format("{} keys for {} notes; the hit line at row {:.1f}, the lanes at {:.1f}", plan.keys.size(),
                   plan.presses, plan.hitLineY, fmt::join(plan.laneX, ", ")));

  const double songSeconds = static_cast<double>(plan.song.size()) / plan.sampleRate;
  // Zero or less means the whole song.
  const double lastSongSeconds = options.seconds > 0 ? options.seconds : songSeconds;
  // Allows for the start-up, the song and twice the tail: a 120-second song asks for 212 seconds.
  Recording recording(options.source, plan.sampleRate, kSecondsToSong + lastSongSeconds + 2 * kAfterLastKey);
  // A line at row 800 gives a strip from row 580; one at row 100 would start above the window, so
  // it is held at 0.
  const int top = std::max(0, static_cast<int>(plan.hitLineY) - kRowsAboveLine);
  StripCamera camera(options.display, top, kRowsAboveLine + kRowsBelowLine, plan.laneX, kHalfBand);
  Keyboard keyboard(options.display);
  // Must come before the game is started, since the child inherits the environment as it is then.
  setenv("DISPLAY", options.display.c_str(), 1);
  GameProcess game({options.game, "--data-dir", options.dataDir, "--tester", "--play", std::to_string(options.chart),
                    "--size", "540x960"},
                   options.debugDir.empty() ? "" : options.debugDir + "/game.log");
  Presser presser(recording, plan, keyboard, lastSongSeconds);

  const auto isAlive = [&] { return game.IsRunning(); };
  WaitFor([&] { return presser.FirstMatch().has_value(); }, kSecondsToSong, isAlive, "the song was never heard");
  // With no log, every press would be counted as a miss, so the run stops here instead.
  if (!game.HasLogged()) throw std::runtime_error("the game logs nothing: it must be started as a tester");
  // Counted from the first match on, which keeps loading and the opening scene out of the load.
  const double cpuStart = game.CpuSeconds(), wallStart = MonotonicSeconds();
  const ThreadTimes threadsAtStart = game.ThreadSeconds();
  WaitFor([&] { return presser.IsDone(); }, lastSongSeconds + kSlack, isAlive, "the keys were not all pressed in time");
  std::this_thread::sleep_for(std::chrono::duration<double>(kAfterLastKey));
  const double wallSeconds = MonotonicSeconds() - wallStart;
  // Read while the game still runs, as its /proc entries go when it is reaped. 30 processor
  // seconds in 60 of wall time are 0.5 cores.
  const double cpuCores = (game.CpuSeconds() - cpuStart) / wallSeconds;
  TellThreadTimes(SpentByKind(threadsAtStart, game.ThreadSeconds()), wallSeconds);
  // The presser goes first because it works from the recording and the keyboard; the samples are
  // copied only once everything has stopped.
  presser.Stop();
  camera.Stop();
  recording.Stop();
  game.End();

  Run run{plan};
  run.recording.assign(recording.Samples(), recording.Samples() + recording.Count());
  const std::vector<Arrival> arrivals = recording.Arrivals();
  run.clock = SoundClock(arrivals, plan.sampleRate);
  // The first match, which began the key presses, is also where following starts in the full
  // recording.
  run.matches = FollowSong(run.recording, plan.song, *presser.FirstMatch());
  // The reports take the first and last match without asking, so an empty list must not get past
  // here; the sent keys are checked below for the same reason.
  if (run.matches.empty()) throw std::runtime_error("the song could not be followed through the recording");
  run.sent = presser.Sent();
  if (run.sent.empty()) throw std::runtime_error("no key was pressed");
  run.judged = game.JudgedPresses();
  run.cpuCores = cpuCores;
  run.firstKeySeconds = run.sent.front().seconds;
  run.lastKeySeconds = run.sent.back().seconds;
  Tell(fmt::format("{} grabs of {:.2f} ms at the median, {} frames", camera.Grabs(), camera.GrabMs(),
                   camera.Frames().size()));

  ReportClock(run, options.debugDir);
  // Given the camera's own `top`, so that sightings come out in window rows like the plan's hit
  // line.
  const Footage footage(camera.Frames(), static_cast<int>(plan.laneX.size()), top, camera.Height());
  ReportPicture(run, footage, options.debugDir);
  ReportSound(run);
  ReportJudgement(run);
  Report("cpu_cores", run.cpuCores);
}

}  // namespace qv::feel
