#include "studio/charts/Charter.h"

#include <set>

#include "engine/core/Lists.h"
#include "studio/charts/ChartRules.h"
#include "studio/charts/Lanes.h"
#include "studio/music/compose/Phrase.h"

namespace qv::studio {
namespace {

using namespace Tessaline;

constexpr int kLeft = 0, kMiddle = 1, kRight = 2;
/// A call and its reply.
constexpr int kBarsInLine = 2 * kBarsInPhrase;
constexpr double kShortestHoldSeconds = 0.5;
/// Above any plain note, so that every difficulty keeps its holds and swipes.
constexpr double kFlourishWeight = 100;

/// How readily a player would tap along with a part of the backing, and on which lane.
struct Backing {
  Part part;
  double weight;
  int lane;
};
constexpr Backing kBackings[] = {
    {Part::Snare, 3, kRight},   {Part::Clap, 3, kRight},  {Part::Kick, 3, kLeft},
    {Part::Toms, 2.5, kMiddle}, {Part::Rim, 2, kRight},   {Part::OpenHat, 1, kMiddle},
    {Part::Hat, 0.5, kMiddle},  {Part::Ride, 0, kMiddle}, {Part::Shaker, 0, kMiddle},

};

struct Candidate {
  Cue cue;
  double weight = 0;
  /// The side to move to when its lane is taken.
  int towards = 1;
  Lanes::Beside beside = Lanes::Beside::Nothing;
};

bool IsOn(double beat, double division) { return std::fmod(beat, division) == 0; }
double MetricWeight(double beat) { return IsOn(beat, kBeatsInBar) + IsOn(beat, 1) * 1.5 + IsOn(beat, 0.5) * 1.5; }

/// Two bars of the song.
struct Passage {
  const Bar& bar;

  double Start() const { return bar.beat; }
  double End() const { return bar.beat + kBarsInPhrase * kBeatsInBar; }
  int Stage() const { return static_cast<int>(bar.section) - static_cast<int>(Section::Verse); }
  std::span<const ScoreNote> Of(const std::vector<ScoreNote>& notes) const {
    return {std::ranges::lower_bound(notes, Start(), {}, &ScoreNote::beat),
            std::ranges::lower_bound(notes, End(), {}, &ScoreNote::beat)};
  }
};

class Charter {
 public:
  Charter(const Arrangement& song, const Difficulty& difficulty)
      : song_(song), difficulty_(difficulty), bpm_(static_cast<int>(song.score.bpm)), lanes_(difficulty, bpm_) {}

  std::vector<Cue> Choose() {
    std::vector<Passage> passages;
    for (const Bar& bar : song_.bars) {
      if (bar.section == Section::Intro) continue;
      if (bar.index % kBarsInPhrase == 0) passages.push_back({bar});
      if (bar.left == 0) lanes_.Add({bar.beat + kBeatsInBar, kMiddle, NoteCode::kStageEnd}, 0);
    }
    for (const Passage& passage : passages) Fill(passage, MelodyOf(passage), false);
    for (const Passage& passage : passages) {
      if (difficulty_.twoFingers) PairDownbeats(passage);
      Fill(passage, BackingOf(passage), true);
    }
    return lanes_.Cues();
  }

 private:
  /// Takes the weightiest candidates, favouring those that break up a long wait, until the passage is full enough.
  void Fill(const Passage& passage, std::vector<Candidate> candidates, bool leavesLastLane) {
    const double seconds = song_.score.SecondsAt(passage.End() - passage.Start());
    const int wanted = RoundToInt(seconds * difficulty_.NotesPerSecondIn(passage.Stage()));
    while (!candidates.empty()) {
      const std::vector<Cue> chosen = lanes_.Between(passage.Start(), passage.End());
      if (Count(chosen) >= wanted) return;
      const auto best = std::ranges::max_element(candidates, {}, [&](const Candidate& candidate) {
        double nearest = 2;
        for (const Cue& cue : chosen) nearest = std::min(nearest, std::abs(cue.beat - candidate.cue.beat));
        return candidate.weight + nearest;
      });
      const Cue* last = lanes_.LastBy(best->cue.beat);
      if (leavesLastLane && last && last->lane == best->cue.lane) {
        best->cue.lane = last->lane != kMiddle ? kMiddle : IsOn(std::floor(best->cue.beat), 2) ? kLeft : kRight;
      }
      lanes_.Add(best->cue, passage.Stage(), best->towards, best->beside);
      candidates.erase(best);
    }
  }

  /// The phrase's pitches are shared out over the lanes, the lowest on the left.
  std::vector<Candidate> MelodyOf(const Passage& passage) const {
    const std::span<const ScoreNote> notes = passage.Of(song_.Melody());
    std::set<int> keys;
    for (const ScoreNote& note : notes) keys.insert(note.key);
    std::vector<Candidate> candidates;
    for (const ScoreNote& note : notes) {
      const double rank = std::distance(keys.begin(), keys.find(note.key)) + 0.5;
      const bool falls = &note != notes.data() && note.key < (&note - 1)->key;
      candidates.push_back({{note.beat, static_cast<int>(rank * kLaneCount / Count(keys))},
                            MetricWeight(note.beat) + 3 * std::min(note.beats, 1.5) + note.accented,
                            falls ? -1 : 1});
    }
    const int period = difficulty_.barsPerFlourish;
    if (period == 0) return candidates;
    if ((passage.bar.themeBar + kBarsInPhrase) % period == 0) MakeHold(passage, notes, candidates);
    const int swipePeriod = passage.bar.IsChorus() ? std::min(period, kBarsInLine) : std::max(period, kBarsInLine);
    // A song does not open with a swipe.
    const int firstSwipeBar = passage.bar.section == Section::Verse ? kBarsInPhrase : 0;
    if (passage.bar.themeBar % swipePeriod == firstSwipeBar) MakeSwipe(passage, notes, candidates);
    return candidates;
  }

  /// The time from a note of the melody to the next, or to the end of its stage. The closing chord ends the melody.
  double RoomAfter(const Passage& passage, const ScoreNote& note) const {
    return song_.score.SecondsAt(std::min((&note + 1)->beat, song_.EndOf(passage.bar.section)) - note.beat);
  }

  void MakeHold(const Passage& passage, std::span<const ScoreNote> notes, std::vector<Candidate>& candidates) const {
    const auto longest = std::ranges::max_element(notes, {}, &ScoreNote::beats);
    if (longest == notes.end()) return;
    const double seconds =
        std::min(song_.score.SecondsAt(longest->beats), RoomAfter(passage, *longest) - kLaneRestSeconds);
    if (seconds < kShortestHoldSeconds) return;
    Candidate& candidate = candidates[longest - notes.begin()];
    candidate.cue.code = NoteCode::kHold;
    candidate.cue.holdBeats = HoldBeatsFor(seconds, passage.Stage(), bpm_);
    candidate.weight = kFlourishWeight;
  }

  /// On the phrase's accent or on a backbeat, and by preference where the melody leaves time to swipe.
  void MakeSwipe(const Passage& passage, std::span<const ScoreNote> notes, std::vector<Candidate>& candidates) const {
    const auto fitness = [&](const ScoreNote& note) {
      if (candidates[&note - notes.data()].cue.code == NoteCode::kHold || note.beat == passage.Start()) return 0;
      const int accent = note.accented ? 2 : IsOn(note.beat + 1, 2);
      return RoomAfter(passage, note) >= kSwipeSeconds ? 2 * accent : accent;
    };
    const auto chosen = std::ranges::max_element(notes, {}, fitness);
    if (chosen == notes.end() || fitness(*chosen) == 0) return;
    Candidate& candidate = candidates[chosen - notes.begin()];
    // The way the melody went; but outwards from an outer lane, unless it is the peak of a call.
    const bool rises = candidate.towards > 0;
    const bool replies = passage.bar.themeBar % kBarsInLine != 0;
    candidate.cue.code = rises ? NoteCode::kSwipeUp : NoteCode::kSwipeDown;
    if (candidate.cue.lane == kLeft) candidate.cue.code = NoteCode::kSwipeLeft;
    if (candidate.cue.lane == kRight && (replies || !rises)) candidate.cue.code = NoteCode::kSwipeRight;
    candidate.weight = kFlourishWeight;
  }

  /// A soft cymbal is lost under a ringing one, and a shaken stroke has too little attack unless it is loud.
  bool IsDrowned(Part part, const ScoreNote& stroke) const {
    constexpr float kSoftStrength = 0.6f;
    if (part < Part::Hat || stroke.strength > kSoftStrength) return false;
    const auto isRinging = [&](Part cymbal, double beats) {
      return std::ranges::any_of(song_.Notes(cymbal), [&](const ScoreNote& other) {
        return other.beat < stroke.beat && stroke.beat <= other.beat + beats;
      });
    };
    return part == Part::Shaker || isRinging(Part::Crash, part == Part::OpenHat ? kBeatsInBar : 2) ||
           isRinging(Part::OpenHat, 0.4) || isRinging(Part::Shaker, 0.4);
  }

  std::vector<Candidate> BackingOf(const Passage& passage) const {
    std::vector<Candidate> candidates;
    for (const Backing& backing : kBackings) {
      for (const ScoreNote& note : passage.Of(song_.Notes(backing.part))) {
        if (IsDrowned(backing.part, note)) continue;
        candidates.push_back({{note.beat, backing.lane},
                              MetricWeight(note.beat) + backing.weight * note.strength,
                              backing.lane == kRight ? -1 : 1,
                              IsOn(note.beat, 1) ? Lanes::Beside::Hold : Lanes::Beside::Nothing});
      }
    }
    return candidates;
  }

  /// Where the melody and the kick drum meet on a strong beat, both are played; more often from stage to stage.
  void PairDownbeats(const Passage& passage) {
    constexpr double kBeatsApart[] = {8, 8, 4, 4, 2};
    const double spacing = kBeatsApart[passage.Stage()];
    for (const ScoreNote& kick : passage.Of(song_.Notes(Part::Kick))) {
      const Cue* cue = lanes_.LastBy(kick.beat);
      if (!cue || cue->beat != kick.beat || cue->code != NoteCode::kTap || !IsOn(kick.beat, spacing)) continue;
      lanes_.Add({kick.beat, cue->lane == kLeft ? kRight : kLeft}, passage.Stage(), 1, Lanes::Beside::Tap);
    }
  }

  const Arrangement& song_;
  Difficulty difficulty_;
  int bpm_;
  Lanes lanes_;
};

/// Spreads the coins evenly over the taps that stand alone.
void ScatterCoins(std::vector<Cue>& cues) {
  constexpr int kCoins = 12;
  std::vector<Cue*> taps;
  for (size_t i = 1; i + 1 < cues.size(); ++i) {
    const bool isAlone = cues[i - 1].beat < cues[i].beat && cues[i].beat < cues[i + 1].beat;
    if (isAlone && cues[i].code == NoteCode::kTap) taps.push_back(&cues[i]);
  }
  for (int coin = 0; coin < kCoins && !taps.empty(); ++coin) {
    taps[(2 * coin + 1) * Count(taps) / (2 * kCoins)]->code = NoteCode::kCoin;
  }
}

}  // namespace

std::vector<Cue> ChooseCues(const Arrangement& song, Difficulty difficulty) {
  // A first try shows how much the last chorus has to offer, which the stages before it must not outdo.
  const double start = song.StartOf(Section::LastChorus);
  const auto offered =
      std::ranges::count_if(Charter(song, difficulty).Choose(), [&](const Cue& cue) { return cue.beat > start; });
  difficulty.lastStageRate = offered / song.score.SecondsAt(song.EndOf(Section::LastChorus) - start);
  std::vector<Cue> cues = Charter(song, difficulty).Choose();
  ScatterCoins(cues);
  return cues;
}

}  // namespace qv::studio
