/*
 * Reads genres and lead sheets from JSON and refuses those with notation that cannot be played.
 * ReadStrictly fills the structure, then a Proofreader goes through its fields and throws a
 * SourceError with the file and the field at the first problem. Each line of notation is parsed as
 * a Pattern, and an Allows function decides which symbols may stand in it. A genre has to be read
 * before its lead sheets, because a sheet names one of the genre's feels.
 */
#include "studio/music/SongSources.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "studio/music/compose/Drummer.h"
#include "studio/music/sound/Notation.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

using Texts = std::vector<std::string>;
using Allows = bool (*)(const Step&);

bool Degrees(const Step& step) { return step.IsDegree(); }
bool RhythmNotes(const Step& step) { return step.symbol == kRhythmNote; }
// FindDrum gives null for a symbol that is no drum.
bool Drums(const Step& step) { return FindDrum(step.symbol) != nullptr; }
bool BassNotes(const Step& step) { return step.IsDegree() || step.symbol == 'N'; }
bool KeysNotes(const Step& step) { return step.IsDegree() || step.symbol == 'X' || step.symbol == 'x'; }

class Proofreader {
 public:
  explicit Proofreader(Path file) : file_(std::move(file)) {}

  void Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds) throw SourceError(file_, field, problem);
  }

  /// Any number of bars will do when `bars` is 0.
  void Line(std::string_view field, const std::string& text, Allows allows, int bars = 0) const try {
    // What the parser throws as std::invalid_argument is caught below and thrown again with the
    // file and the field, which the parser does not know.
    const Pattern pattern(text);
    Require(!pattern.Steps().empty(), field, "has no notes");
    Require(bars == 0 || pattern.Bars() == bars, field, fmt::format("\"{}\" must have {} bars", text, bars));
    for (const Step& step : pattern.Steps())
      Require(allows(step), field, fmt::format("cannot play \"{}\"", step.symbol));
  } catch (const std::invalid_argument& error) {
    throw SourceError(file_, field, error.what());
  }

  // An empty list is an error too, so whoever picks from a list that passed finds at least one
  // entry.
  void Lines(std::string_view field, const Texts& texts, Allows allows, int bars = 0) const {
    Require(!texts.empty(), field, "is empty");
    for (const std::string& text : texts) Line(field, text, allows, bars);
  }

  // Stricter than Line, which lets a bar begin with "-" and so hold the note before it. Line still
  // goes first, so that the text is known to parse before it is split into bars.
  void Chords(std::string_view field, const std::string& text) const {
    Line(field, text, Degrees);
    for (const std::string& bar : Split(text, '|')) {
      Require(Trim(bar).front() != '-' && !Contains(bar, "."), field, "every bar must name its chord");
    }
  }

  void Programs(std::string_view field, const std::vector<int>& programs) const {
    constexpr int kPrograms = 128;
    Require(!programs.empty(), field, "is empty");
    for (const int program : programs) Require(program >= 0 && program < kPrograms, field, "programs are 0 to 127");
  }

  void Check(const Feel& feel) const {
    // A problem in the verse bass of a feel named "slow" is reported at "feels[slow].verse.bass".
    const auto field = [&](std::string_view name) { return fmt::format("feels[{}].{}", feel.name, name); };
    // A swing of 0 is allowed and 1 is not.
    Require(feel.swing >= 0 && feel.swing < 1 && feel.swingBeats > 0, field("swing"), "is out of range");
    Line(field("voicing"), feel.voicing, Degrees);
    Line(field("arpeggio"), feel.arpeggio, Degrees);
    for (const auto& [name, groove] :
         {std::pair{"verse", &feel.verse}, {"chorus", &feel.chorus}, {"riff", &feel.riff}}) {
      Lines(field(name) + ".drums", groove->drums, Drums);
      Line(field(name) + ".bass", groove->bass, BassNotes);
      Line(field(name) + ".keys", groove->keys, KeysNotes);
    }
  }

  void Check(const Rhythms& rhythms) const {
    Lines("rhythms.verse", rhythms.verse, RhythmNotes, 1);
    Lines("rhythms.chorus", rhythms.chorus, RhythmNotes, 1);
    Lines("rhythms.riff", rhythms.riff, RhythmNotes, 1);
    // A closing may hold an opening's last note, so every opening must end on one.
    Texts phrases;
    // The bar in front gives a closing that begins with "-" a note to hold, and makes the 2 bars
    // asked for below: this one and the closing's own. The inner parentheses matter: a character
    // plus a literal would be pointer arithmetic, not text.
    for (const std::string& closing : rhythms.closing) phrases.push_back(kRhythmNote + ("|" + closing));
    Lines("rhythms.closing", phrases, RhythmNotes, 2);
    for (const Texts* openings : {&rhythms.verse, &rhythms.chorus}) {
      // The added bar does nothing but hold, which tries the end of the opening. The riff rhythms
      // do not get this test.
      for (const std::string& opening : *openings) Line("rhythms", opening + "|-", RhythmNotes);
    }
  }

 private:
  Path file_;
};

}  // namespace

Genre ReadGenre(const Path& file) {
  Genre genre;
  ReadStrictly(file, ReadFile(file), ValueRef::Of(genre));
  const Proofreader reader(file);
  // The binding must name every member of the roster, so an instrument added to the structure
  // stops this from compiling until it is listed here. The order is that of the members.
  const auto& [kit, pluck, lead, bell, arpeggio, keys, pad, bass] = genre.roster;
  for (const auto& programs : {kit, pluck, lead, bell, arpeggio, keys, pad, bass}) reader.Programs("roster", programs);
  reader.Require(!genre.feels.empty(), "feels", "is empty");
  for (const Feel& feel : genre.feels) reader.Check(feel);
  for (const auto& [field, loops] : {std::pair{"majorLoops", &genre.majorLoops}, {"minorLoops", &genre.minorLoops}}) {
    // Lines sees to the length of 4 bars, and Chords to a chord in each of them.
    reader.Lines(field, *loops, Degrees, 4);
    for (const std::string& loop : *loops) reader.Chords(field, loop);
  }
  reader.Check(genre.rhythms);
  // A fill lasts one bar and a build-up two.
  reader.Lines("fills", genre.fills, Drums, 1);
  reader.Lines("buildUps", genre.buildUps, Drums, 2);
  return genre;
}

LeadSheet ReadLeadSheet(const Path& file, const Genre& genre) {
  LeadSheet sheet;
  ReadStrictly(file, ReadFile(file), ValueRef::Of(sheet));
  const Proofreader reader(file);
  // Here each instrument has a single program, so the whole band is checked as one list.
  const auto& [kit, pluck, lead, bell, arpeggio, keys, pad, bass] = sheet.band;
  reader.Programs("band", {kit, pluck, lead, bell, arpeggio, keys, pad, bass});
  // Both ends count: 60 - 12 = 48 and 60 + 12 = 72.
  reader.Require(sheet.tonic >= 48 && sheet.tonic <= 72, "tonic", "must be within an octave of middle C, 60");
  reader.Require(FindBy(genre.feels, &Feel::name, sheet.feel), "feel", fmt::format("{} has no such feel", genre.name));
  for (const auto& [name, theme] :
       {std::pair{"verse", &sheet.verse}, {"lift", &sheet.lift}, {"chorus", &sheet.chorus}, {"riff", &sheet.riff}}) {
    // No number of bars is given for the chords or the melody, so a theme may be of any length.
    reader.Chords(fmt::format("{}.chords", name), theme->chords);
    reader.Line(fmt::format("{}.melody", name), theme->melody, Degrees);
  }
  return sheet;
}

}  // namespace qv::studio
