/*
 * Turns a lead sheet into the timed notes of a band. Arrange looks up the feel, lets an Arranger
 * write the pitched parts and PlayDrums the drums, and both add to the same song. The Arranger
 * first unrolls the chords into a timeline, from which the backing takes its harmony. In a bar the
 * melody must be written before the keys, because the keys drop a tone that clashes with it. Notes
 * are written on straight beats and swung at the very end, so code that compares beats belongs
 * before that step.
 */
#include "studio/music/compose/Arranger.h"

#include "engine/core/Lists.h"
#include "studio/music/compose/Drummer.h"
#include "studio/music/compose/Harmony.h"

namespace qv::studio {
namespace {

/// Anything lower is felt as a rumble, not heard as a note.
constexpr int kLowestBassKey = 29;
/// Notes are let go this many beats early, so that a repeated note is heard as two.
constexpr double kBreath = 0.0625;
/// Under the lead, the pluck only lends its attack.
constexpr float kDoublingStrength = 0.65f;
/// Before the chorus, the lead only sustains the long notes that the pluck cannot.
constexpr float kSustainStrength = 0.45f;
constexpr float kIntroBellStrength = 1.3f;
constexpr float kAccentStrength = 1.15f;
constexpr float kVerseStrength = 0.8f;

// It stores no start, since it begins where the chord before it ends.
struct Chord {
  Scale scale;
  int root = 0;
  /// The beat at which the next one takes over.
  double end = 0;
};

class Arranger {
 public:
  Arranger(const LeadSheet& sheet, const Feel& feel, Arrangement& song)
      : sheet_(sheet), feel_(feel), song_(song), voicing_(feel.voicing) {
    // A chord's end is known only once the next one arrives, so it is pushed with the end of the
    // song and shortened afterwards. The bars must yield at least one chord, because the line
    // after the loop copies the last one's scale.
    for (const Bar& bar : song.bars) {
      for (const Step& chord : Pattern(ThemeOf(bar).chords).Bar(bar.themeBar)) {
        if (!chords_.empty()) chords_.back().end = bar.beat + chord.beat;
        chords_.push_back({ScaleOf(bar), chord.degree, song.EndOf(Section::LastChorus)});
      }
    }
    // The home chord: the tonic in the scale of the last chord, so it follows a key change. Its
    // infinite end means that ChordAt finds a chord even for a beat at or past the end of the
    // song.
    chords_.push_back({chords_.back().scale, 0, std::numeric_limits<double>::infinity()});
  }

  void Play() {
    for (const Bar& bar : song_.bars) {
      PlayMelody(bar);
      PlayKeys(bar);
      if (bar.section != Section::Intro || bar.IsInSecondHalf()) PlayBass(bar);
      if (bar.section != Section::Verse || bar.IsInSecondHalf()) PlayPad(bar);
      if (bar.LeadsToChorus() || bar.section == Section::LastChorus) PlayArpeggio(bar);
    }
    // Both need the finished melody: the replies measure the gap to the following note, and the
    // ending starts from the last key.
    AnswerMelody();
    PlayEnding();
  }

 private:
  /// The intro gives a first taste of the chorus.
  const Theme& ThemeOf(const Bar& bar) const {
    switch (bar.section) {
      case Section::Verse:
        return sheet_.verse;
      case Section::Lift:
        return sheet_.lift;
      case Section::Riff:
        return sheet_.riff;
      default:
        return sheet_.chorus;
    }
  }

  Scale ScaleOf(const Bar& bar) const {
    return {sheet_.tonic + (bar.section == Section::LastChorus ? sheet_.keyChange : 0), sheet_.minor};
  }

  // A beat equal to a chord's end already belongs to the next chord.
  const Chord& ChordAt(double beat) const { return *std::ranges::upper_bound(chords_, beat, {}, &Chord::end); }
  // A one-beat step struck half a beat before a change is looked up exactly at the change. It
  // therefore gets the new chord, and Accompany does not cut it off where the old one ends.
  const Chord& ChordOf(const Bar& bar, const Step& step) const {
    return ChordAt(HarmonicBeat(bar.beat + step.beat, step.beats));
  }

  /// A note of the backing. It gives way to the next chord, and the beat before a chorus is left empty.
  void Accompany(Part part, const Bar& bar, const Step& step, int key) {
    const double beat = bar.beat + step.beat;
    double end = std::min(beat + step.beats, ChordOf(bar, step).end);
    if (bar.LeadsToChorus()) end = std::min(end, song_.EndOf(bar.section) - 1);
    const float strength = step.Strength() * (bar.section == Section::Verse ? kVerseStrength : 1);
    // A four-beat step under a chord that ends after two is stored with 1.9375 beats. A step
    // inside the emptied last beat has no length left and is dropped here.
    if (end > beat + kBreath) song_.Notes(part).push_back({beat, end - beat - kBreath, key, strength});
  }

  void PlayMelody(const Bar& bar) {
    const Scale scale = ScaleOf(bar);
    for (const Step& step : Pattern(ThemeOf(bar).melody).Bar(bar.themeBar)) {
      const double beat = bar.beat + step.beat;
      const double beats = std::min(step.beats, song_.EndOf(bar.section) - beat) - kBreath;
      const auto sing = [&](Part part, int degree, float strength) {
        song_.Notes(part).push_back(
            {beat, beats, scale.KeyOf(degree), strength * (step.accented ? kAccentStrength : 1), step.accented});
      };
      if (bar.section == Section::Intro) {
        sing(Part::Bell, step.degree + kDegreesInOctave, kIntroBellStrength);
        continue;
      }
      // Relies on the order of Section: this covers Chorus, Riff and LastChorus.
      const bool hasLead = bar.section >= Section::Chorus;
      sing(Part::Pluck, step.degree, hasLead ? kDoublingStrength : 1);
      if (hasLead) sing(Part::Lead, step.degree, bar.IsChorus() ? 1 : kVerseStrength);
      if (!hasLead && step.beats > 1) sing(Part::Lead, step.degree, kSustainStrength);
      if (bar.section == Section::LastChorus) {
        sing(Part::Bell, step.degree + kDegreesInOctave, kDoublingStrength);
        // Over root 0, degree 0 is paired with -3, the chord's fifth, because -2 lies outside the
        // chord; 2 is paired with 0, and 4 with 2.
        sing(Part::Harmony, SecondVoice(step.degree, ChordOf(bar, step).root), 1);
      }
    }
  }

  /// A third below the melody, or the fourth below where that keeps both voices in the chord.
  static int SecondVoice(int degree, int root) { return degree - (WithinOctave(degree - root) == 0 ? 3 : 2); }

  /// Where the melody holds or rests for two beats, the bell replies with three notes of the chord.
  void AnswerMelody() {
    constexpr double kRoom = 2;
    constexpr double kEighth = 0.5;
    constexpr int kNotes = 3;
    const Pattern triad("135");
    const std::vector<ScoreNote>& melody = song_.Melody();
    bool rises = false;
    for (size_t i = 1; i < melody.size() && melody[i].beat < song_.StartOf(Section::LastChorus); ++i) {
      if (melody[i].beat - melody[i - 1].beat < kRoom) continue;
      for (int note = 0; note < kNotes; ++note) {
        // Counts back in half beats from the next melody note: if that comes at 8, the reply falls
        // on 6.5, 7 and 7.5. A note at 8.25 gives the same beats, as rounding down keeps the reply
        // on the grid.
        const double beat = std::floor(melody[i].beat / kEighth + note - kNotes) * kEighth;
        const Chord& chord = ChordAt(beat);
        const std::vector<int> keys = VoiceChord(chord.scale, chord.root, triad, kBellRegister);
        // Keys come sorted, so reading them backwards makes the reply fall. The first reply falls
        // and later ones alternate; the index relies on the triad keeping its three keys.
        song_.Notes(Part::Bell).push_back({beat, kEighth, keys[rises ? note : kNotes - 1 - note], kDoublingStrength});
      }
      rises = !rises;
    }
  }

  static int RootKey(const Chord& chord, int lowest) { return FoldKey(chord.scale.KeyOf(chord.root), lowest); }
  // Adds the interval to the folded root instead of folding the tone itself, which could land
  // below the root. With tonic 60 and lowest 31 the root becomes 36 and its fifth 43, whereas
  // folding the fifth would give 31.
  static int KeyAboveRoot(const Chord& chord, int degree, int lowest) {
    return RootKey(chord, lowest) + chord.scale.KeyOf(chord.root + degree) - chord.scale.KeyOf(chord.root);
  }

  void PlayBass(const Bar& bar) {
    for (const Step& step : Pattern(GrooveOf(feel_, bar.section).bass).Bar(bar.index)) {
      const Chord& chord = ChordOf(bar, step);
      // A step held over the end of the song gets the home chord, whose end is infinite. Without
      // the limit, the lookup would run past the last chord.
      const Chord& next = ChordAt(std::min(chord.end, song_.EndOf(Section::LastChorus)));
      // A leading note is the one under the next root, unless that is where the bass already stands.
      const int leading = WithinOctave(next.root - 1) == WithinOctave(chord.root) ? 1 : -1;
      // The leading note is placed from the next root's own key, so the bass arrives by one step
      // of the scale. From root 4 to root 5 the note below is 4 again, so it comes from 6 above.
      const int key = step.IsDegree() ? KeyAboveRoot(chord, step.degree, kBassRegister)
                                      : KeyAboveRoot(next, leading, kBassRegister);
      // A key of 29 is kept, while 28 becomes 40.
      Accompany(Part::Bass, bar, step, key < kLowestBassKey ? key + 12 : key);
    }
  }

  /// The chord without any added tone that the melody would rub against from above.
  std::vector<int> Voice(const Chord& chord, double from, int lowest) const {
    std::vector<int> keys = VoiceChord(chord.scale, chord.root, voicing_, lowest);
    const int seventh = chord.scale.KeyOf(chord.root - 1);
    // Looks for a melody note of more than half a beat that sounds during this chord, a semitone
    // above its seventh in whatever octave. Over root 0 with tonic 60 the seventh is 59, so a
    // melody note at 72 counts: 13 folds to 1.
    const bool rubs = std::ranges::any_of(song_.Melody(), [&](const ScoreNote& note) {
      return note.beats > 0.5 && note.beat + note.beats > from && note.beat < chord.end &&
             FoldKey(note.key - seventh, 0) == 1;
    });
    if (rubs) std::erase(keys, FoldKey(seventh, lowest));
    return keys;
  }

  void PlayKeys(const Bar& bar) {
    constexpr int kSingleNotesBelow = 4;
    for (const Step& step : Pattern(GrooveOf(feel_, bar.section).keys).Bar(bar.index)) {
      const Chord& chord = ChordOf(bar, step);
      if (step.IsDegree()) {
        // Single notes use the octave from 48, a little below the one from 52 that the chords use.
        Accompany(Part::Keys, bar, step, KeyAboveRoot(chord, step.degree, kKeysRegister - kSingleNotesBelow));
        continue;
      }
      for (const int key : Voice(chord, bar.beat, kKeysRegister)) Accompany(Part::Keys, bar, step, key);
    }
  }

  void PlayPad(const Bar& bar) {
    // The chord line doubles as the rhythm here, so the pad holds a triad for as long as its chord
    // is written.
    for (const Step& step : Pattern(ThemeOf(bar).chords).Bar(bar.themeBar)) {
      const Chord& chord = ChordOf(bar, step);
      for (const int key : VoiceChord(chord.scale, chord.root, Pattern("135"), kPadRegister)) {
        Accompany(Part::Pad, bar, step, key);
      }
    }
  }

  void PlayArpeggio(const Bar& bar) {
    for (const Step& step : Pattern(feel_.arpeggio).Bar(bar.index)) {
      const Chord& chord = ChordOf(bar, step);
      // The second "1" finds its key taken and goes up an octave, which makes four keys: 60, 64,
      // 67 and 72 for a major chord on 60. They are sorted, so "1" in the arpeggio means the
      // lowest key, not necessarily the root.
      const std::vector<int> keys = VoiceChord(chord.scale, chord.root, Pattern("1351"), kArpeggioRegister);
      Accompany(Part::Arpeggio, bar, step, keys[WithinOctave(step.degree) % keys.size()]);
    }
  }

  void PlayEnding() {
    constexpr double kRingSeconds = 1.7;
    const Chord& home = chords_.back();
    const auto ring = [&](Part part, int key) {
      // Dividing by the seconds of one beat turns the ring into beats, so it lasts equally long at
      // any tempo: 3.4 beats at 120 bpm.
      song_.Notes(part).push_back({song_.EndOf(Section::LastChorus), kRingSeconds / song_.score.SecondsAt(1), key});
    };
    // The octave starts six semitones under the last melody key, so the tonic found is at most six
    // away. After 67 with tonic 60 that is 72, not 60.
    const int nearestTonic = RootKey(home, song_.Melody().back().key - 6);
    for (const Part part : {Part::Pluck, Part::Lead}) ring(part, nearestTonic);
    ring(Part::Bell, nearestTonic + 12);
    ring(Part::Bass, RootKey(home, kBassRegister));
    for (const int key : VoiceChord(home.scale, home.root, Pattern("135"), kPadRegister)) {
      for (const Part part : {Part::Keys, Part::Pad}) ring(part, key);
    }
  }

  const LeadSheet& sheet_;
  const Feel& feel_;
  Arrangement& song_;
  Pattern voicing_;
  // Ordered by end, as the binary search in ChordAt requires, and unchanged after construction, so
  // references to its chords stay valid.
  std::vector<Chord> chords_;
};

/// Stretches the first of each pair of notes and squeezes the second.
double Swing(double beat, const Feel& feel) {
  // Runs from 0 to 2 over a pair. The delay peaks at 1, where the second note starts, and is zero
  // at both ends: with swingBeats 0.25 and swing 0.2, beat 0.25 moves to 0.3 and 0.5 stays.
  const double inPair = std::fmod(beat, 2 * feel.swingBeats) / feel.swingBeats;
  return beat + (1 - std::abs(inPair - 1)) * feel.swing * feel.swingBeats;
}

}  // namespace

Arrangement Arrange(const LeadSheet& sheet, const Genre& genre, std::vector<Bar> bars, int bpm, int seed) {
  const Feel& feel = *FindBy(genre.feels, &Feel::name, sheet.feel);
  Arrangement song{{.bpm = static_cast<double>(bpm), .tracks = SeatBand(sheet.band), .pumpDepth = feel.pump},
                   std::move(bars),
                   feel.swing};
  song.score.seconds = song.score.SecondsAt(song.EndOf(Section::LastChorus)) + kEndingSeconds;
  Arranger(sheet, feel, song).Play();
  Random random(seed);
  PlayDrums(song, genre, feel, random);

  for (ScoreTrack& track : song.score.tracks) {
    for (ScoreNote& note : track.notes) {
      // Taken before the start is overwritten. Swinging both ends keeps notes that touched
      // touching, and changes their lengths to suit.
      const double end = Swing(note.beat + note.beats, feel);
      note.beat = Swing(note.beat, feel);
      note.beats = end - note.beat;
    }
    // Parts are not written in time order; the bell's replies, for one, are added after its notes
    // for the last chorus.
    std::ranges::stable_sort(track.notes, {}, &ScoreNote::beat);
  }
  // The kicks are read after the loop above, once the tracks have been swung and sorted.
  for (const ScoreNote& kick : song.Notes(Part::Kick)) song.score.pumpBeats.push_back(kick.beat);
  return song;
}

}  // namespace qv::studio
