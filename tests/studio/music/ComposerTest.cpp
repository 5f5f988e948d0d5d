/*
 * Checks composed songs against the rules of music they should keep, and song sources against
 * deliberate mistakes. Composed themes are read back from their notation, with melody notes
 * compared to the chord that sounds beneath them. Whole arrangements are checked note by note
 * against the scale of the song's key. The source tests alter one detail of a real file and expect
 * an error naming file and field.
 */
#include "studio/music/compose/Composer.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/Strings.h"
#include "studio/music/SongSources.h"
#include "studio/music/compose/Harmony.h"
#include "studio/music/compose/SongRecipe.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

const Path kSongs = Path(QUAVELO_SOURCE_DIR) / "content/songs";

TEST(Composer, WritesDifferentHooksThatReturnAndDwellOnTheirChords) {
  const std::vector<Path> genres = ListFiles(kSongs / "genres");
  ASSERT_FALSE(genres.empty());
  for (const Path& file : genres) {
    const Genre genre = ReadGenre(file);
    std::set<std::string> hooks;
    for (int seed = 0; seed < 8; ++seed) {
      const Theme chorus = Compose(genre, seed % 2 ? "Dark" : "Happy", seed).chorus;
      SCOPED_TRACE(chorus.chords + "  " + chorus.melody);
      const std::vector<std::string> bars = Split(chorus.melody, '|');
      // Insertion fails if an earlier seed gave the same two opening bars. The set starts empty
      // for each genre, so different genres may share a hook.
      EXPECT_TRUE(hooks.insert(bars[0] + bars[1]).second);
      EXPECT_EQ(bars[0] + bars[1], bars[4] + bars[5]);
      const Pattern chords(chorus.chords), melody(chorus.melody);
      for (const Step& note : melody.Steps()) {
        const int root = chords.At(HarmonicBeat(note.beat, note.beats)).degree;
        // Only notes of 1.5 beats or more must belong to the chord; shorter ones may pass between
        // chord tones.
        EXPECT_TRUE(note.beats < 1.5 || IsChordTone(note.degree, root)) << "beat " << note.beat;
      }
    }
  }
}

TEST(Composer, EveryPitchedPartKeepsToTheKeyAtAnyTempo) {
  const Genre genre = ReadGenre(kSongs / "genres/rhythm-and-blues.json");
  for (const int bpm : {84, 101, 133, 180}) {
    // The tempo doubles as the seed. The recipe below gets the same number and no written sheet,
    // so this sheet tells the key of the song it arranges.
    const LeadSheet sheet = Compose(genre, "Chill", bpm);
    const Arrangement song = SongRecipe{bpm, bpm, "Chill", genre, {}, 3}.Arrange();
    EXPECT_THAT(song.score.seconds, testing::AllOf(testing::Ge(60), testing::Le(90)));
    std::set<int> inKey;
    for (int degree = 0; degree < kDegreesInOctave; ++degree) inKey.insert(Scale{0, sheet.minor}.KeyOf(degree));
    // Relies on the order of Part: those before Kick are the pitched ones.
    for (int part = 0; part < static_cast<int>(Part::Kick); ++part) {
      for (const ScoreNote& note : song.Notes(static_cast<Part>(part))) {
        // The last chorus may shift the key, so its notes are measured from the new tonic. With
        // tonic 60 and a change of 2, key 64 counts as 64 - 62 = 2 above it.
        const int tonic = sheet.tonic + (note.beat >= song.StartOf(Section::LastChorus) ? sheet.keyChange : 0);
        EXPECT_TRUE(inKey.contains(FoldKey(note.key - tonic, 0))) << bpm << ": part " << part << ", beat " << note.beat;
      }
    }
  }
}

TEST(SongSources, AMistakeStopsTheBuildWithItsFileAndField) {
  const struct {
    const char *source, *right, *wrong, *field;
  } kMistakes[] = {
      {"written/501.json", "3-335-3-", "3-335-3", "verse.melody"},
      {"written/501.json", "2|3|4|5", "2|.|4|5", "lift.chords"},
      {"written/501.json", "sunny", "cloudy", "feel"},
      {"written/501.json", "keyChange", "keyChnage", "keyChnage"},
      {"genres/pop.json", "K..KK...", "K..KZ...", "feels[sunny].verse.drums"},
      {"genres/pop.json", "[0, 8, 25]", "[]", "roster"},
  };
  // Read from the unaltered file, as lead sheets are checked against a genre and must fail only
  // through their own mistake.
  const Genre pop = ReadGenre(kSongs / "genres/pop.json");
  const TempFolder folder;
  const Path file = Path(folder.Path()) / "broken.json";
  for (const auto& [source, right, wrong, field] : kMistakes) {
    WriteFile(file, Replace(ReadFile(kSongs / source), right, wrong));
    // The two readers return different types, so both results are cast to void to fit one
    // conditional expression.
    const auto read = [&] { Contains(source, "genres") ? void(ReadGenre(file)) : void(ReadLeadSheet(file, pop)); };
    EXPECT_THAT(read, testing::ThrowsMessage<SourceError>(
                          testing::AllOf(testing::HasSubstr("broken.json"), testing::HasSubstr(field))));
  }
}

}  // namespace
}  // namespace qv::studio
