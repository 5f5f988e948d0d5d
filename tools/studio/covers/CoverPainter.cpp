/*
 * Composes covers as SVG text from a book of palettes and words and from a set of SVG pieces. The
 * constructor loads both and checks the book's designs, so that painting can look up palettes
 * without further tests. SongDesigns derives a design from each song's title, and Square and Round
 * hand a design to Paint with their own outline and motif size. Chance is seeded from names alone,
 * so a design looks the same each time it is painted.
 */
#include "studio/covers/CoverPainter.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/tables/ConfigSongData.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

constexpr const char* kPlainMotif = "notes";
constexpr int kGlints = 7;

/// A motif, outlined and over its shadow.
std::string Sticker(const std::string& motif, Vec2 place, float tilt, float scale) {
  return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({})" stroke="#140b2e" stroke-width="3.4">
<use href="#{}" filter="url(#lift)"/></g>)svg",
                     place.x, place.y, tilt, scale, motif);
}

std::string Glints(Random& random) {
  std::string glints;
  for (int i = 0; i < kGlints; ++i) {
    // Each glint gets its own seventh of the circle, about 51 degrees, and a random place within
    // it, so they do not bunch up. For i = 2 and a random value of 0.5 the angle is 2.5 * 360 / 7,
    // about 129 degrees.
    const float angle = (static_cast<float>(i) + random.Value()) * 360 / kGlints;
    const float distance = random.Range(48.0f, 60.0f);
    glints += fmt::format(R"svg(<use href="#glint" fill="#fff" transform="translate({} {}) scale({})"/>)svg",
                          distance * std::cos(Radians(angle)), distance * std::sin(Radians(angle)),
                          random.Range(0.35f, 0.95f));
  }
  return glints;
}

// Feeds each letter into the next seed, so the order of letters counts as well. The cast gives the
// same seed whether char is signed or not.
uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (const char letter : name) seed = Random(seed + static_cast<unsigned char>(letter)).Next();
  return seed;
}

}  // namespace

CoverPainter::CoverPainter(const Folders& folders) : bookFile_(folders.Content() / "covers/covers.json") {
  sources_ = ReadFile(bookFile_);
  ReadStrictly(bookFile_, sources_, ValueRef::Of(book_));
  for (const Path& file : ListFiles(bookFile_.parent_path(), ".svg")) pieces_ += ReadFile(file);
  // The key covers the book and all pieces, so a change to any piece changes it for every cover.
  sources_ += pieces_;

  // SongDesigns divides by the number of palettes and picks from the patterns, so neither list may
  // be empty.
  if (book_.palettes.empty() || book_.patterns.empty())
    throw SourceError(bookFile_, "palettes, patterns", "are needed");
  for (const std::string& pattern : book_.patterns) RequirePiece(pattern);
  for (const auto& [motif, words] : book_.words) RequirePiece(motif);
  for (const auto& designs : {book_.tiles, book_.emblems}) {
    for (const CoverDesign& design : designs) {
      RequirePiece(design.motif);
      RequirePiece(design.pattern);
      // Paint uses the palette's index unchecked.
      if (!HasIndex(book_.palettes, design.palette)) throw SourceError(bookFile_, design.name, "has no such palette");
    }
  }
}

std::vector<CoverDesign> CoverPainter::SongDesigns() const {
  // Stepping by this visits every palette, as long as their number is no multiple of it.
  constexpr int kPaletteStep = 5;
  std::vector<CoverDesign> designs;
  std::map<std::string, int> uses;
  for (const SongPickData& song : ConfigSongData::Instance()->records) {
    CoverDesign design{.name = song.spriteSong};
    for (const std::string& word : Split(song.songName, ' ')) {
      const std::string motif = MotifFor(word);
      // The last word with a motif decides the main one, and the motif it displaces becomes the
      // companion. Words that call for motifs A, B and C in turn leave C with B beside it. A
      // repeat of the current motif changes nothing, so the two always differ.
      if (!motif.empty() && motif != design.motif) design.companion = std::exchange(design.motif, motif);
    }
    if (design.motif.empty()) design.motif = kPlainMotif;
    const int first = Random(SeedOf(design.motif)).Range(0, Count(book_.palettes));
    // Songs with the same motif step on from a common start. With 12 palettes and a start of 3
    // they get 3, 8, 1, 6 and so on. The count follows the order of the catalogue, so moving a
    // song can change its colours.
    design.palette = (first + kPaletteStep * uses[design.motif]++) % Count(book_.palettes);
    design.pattern = Random(SeedOf(design.name)).Pick(book_.patterns);
    designs.push_back(design);
  }
  return designs;
}

std::string CoverPainter::Square(const CoverDesign& design) const {
  return Paint(design, R"(<rect x="-64" y="-64" width="128" height="128"/>)", "", 0.92f);
}

// The rim lies outside the clipped group and hides the cut edge at radius 56: the dark ring covers
// 51 to 63 and the yellow one 54 to 60.
std::string CoverPainter::Round(const CoverDesign& design) const {
  return Paint(design, R"(<circle r="56"/>)",
               R"(<g fill="none"><circle r="57" stroke="#140b2e" stroke-width="12"/>
<circle r="57" stroke="#ffd24a" stroke-width="6"/></g>)",
               0.74f);
}

// The motifs are tried in the order of their names, so a word listed under two of them goes to the
// first.
std::string CoverPainter::MotifFor(const std::string& word) const {
  for (const auto& [motif, words] : book_.words) {
    if (Contains(words, word)) return motif;
  }
  return {};
}

// The order of the random draws is part of the look: glints, tilt, then side. A draw added or
// moved changes the covers that already exist.
std::string CoverPainter::Paint(const CoverDesign& design, std::string_view shape, std::string_view rim,
                                float motifScale) const {
  Random random(SeedOf(design.name));
  std::string picture = Glints(random);
  const float tilt = random.Range(-9.0f, 9.0f);
  if (design.companion.empty()) {
    picture += Sticker(design.motif, {0, 0}, tilt, motifScale);
  } else {
    const float side = random.Chance(0.5f) ? 1 : -1;
    // The companion is drawn first, so the main motif lies over it. With side 1 it sits at (32,
    // -31), to the upper right as y points down, and the main motif moves to (-11, 12). Side -1
    // mirrors both places.
    picture += Sticker(design.companion, {side * 32, -31}, side * 14, motifScale * 0.5f);
    picture += Sticker(design.motif, {side * -11, 12}, tilt, motifScale * 0.88f);
  }
  const CoverPalette& palette = book_.palettes[design.palette];
  // Doubled braces come out as single ones in the style rule. The picture carries all pieces in
  // its defs, so that each use element finds its target within the same text.
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="-64 -64 128 128"
  stroke-linejoin="round" stroke-linecap="round">
<style>.a {{ fill: {} }} .b {{ fill: {} }}</style>
<defs>{}
<linearGradient id="sky" x2="0.3" y2="1"><stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
<filter id="lift" x="-30%" y="-30%" width="160%" height="160%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dy="4"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.4"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>
<clipPath id="shape">{}</clipPath></defs>
<g clip-path="url(#shape)"><rect x="-64" y="-64" width="128" height="128" fill="url(#sky)"/>
<use href="#{}" fill="#fff" fill-opacity="0.16" stroke-opacity="0.16"/>{}</g>{}</svg>)svg",
                     palette.a, palette.b, pieces_, palette.top, palette.bottom, shape, design.pattern, picture, rim);
}

// Looks for the id attribute as plain text, so a piece must write it with double quotes and no
// spaces around the equals sign.
void CoverPainter::RequirePiece(const std::string& id) const {
  if (!Contains(pieces_, "id=\"" + id + "\"")) throw SourceError(bookFile_, id, "is no motif or pattern");
}

}  // namespace qv::studio
