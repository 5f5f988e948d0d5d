#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "studio/Studio.h"

namespace qv::studio {

struct CoverDesign {
  std::string name;
  std::string motif;
  int palette = 0;
  std::string pattern;
  /// A smaller motif beside the main one.
  std::string companion;
  QV_FIELDS(name, motif, palette, pattern, companion)
};

struct CoverPalette {
  std::string top, bottom, a, b;
  QV_FIELDS(top, bottom, a, b)
};

struct CoverBook {
  std::vector<CoverPalette> palettes;
  std::vector<std::string> patterns;
  /// For each motif, the words of a title that call for it.
  std::map<std::string, std::vector<std::string>> words;
  std::vector<CoverDesign> tiles;
  std::vector<CoverDesign> emblems;
  QV_FIELDS(palettes, patterns, words, tiles, emblems)
};

/// Turns designs into SVG text.
class CoverPainter {
 public:
  /// Throws a `SourceError` for a design that names a piece which does not exist.
  explicit CoverPainter(const Folders& folders);

  const CoverBook& Book() const { return book_; }
  /// One for each song of the catalogue, pictured after its title. No two with the same motif share a palette.
  std::vector<CoverDesign> SongDesigns() const;

  std::string Square(const CoverDesign& design) const;
  std::string Round(const CoverDesign& design) const;
  /// All the sources, as a job's key.
  const std::string& Sources() const { return sources_; }

 private:
  std::string MotifFor(const std::string& word) const;
  std::string Paint(const CoverDesign& design, std::string_view shape, std::string_view rim, float motifScale) const;
  void RequirePiece(const std::string& id) const;

  Path bookFile_;
  CoverBook book_;
  std::string pieces_;
  std::string sources_;
};

}  // namespace qv::studio
