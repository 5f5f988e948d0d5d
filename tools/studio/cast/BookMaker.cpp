/*
 * Joins the cast's JSON files into one book and writes it as a job of the plan. The job parses
 * each file into a chapter of its own and appends the chapter's lists to the book. Proofreading
 * starts only when the book is whole, so an entry may name things from another file. The chapters
 * are kept until then so that a mistake can be reported against the file it came from. The first
 * mistake throws, and then no book is written.
 */
#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/cast/model/Curves.h"
#include "game/cast/model/Paint.h"
#include "studio/cast/Cast.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

using namespace cast;

/// Holds one file's entries against the whole book, and stops at the first mistake.
class Proofreader {
 public:
  Proofreader(const Path& file, const CastBook& book) : file_(file), book_(book) {}

  void Read(const CastBook& chapter) {
    ReadAll("joints", chapter.joints, book_.joints);
    ReadAll("pieces", chapter.pieces, book_.pieces);
    ReadAll("faces", chapter.faces, book_.faces);
    ReadAll("expressions", chapter.expressions, book_.expressions);
    ReadAll("dyes", chapter.dyes, book_.dyes);
    ReadAll("moves", chapter.moves, book_.moves);
    ReadAll("medleys", chapter.medleys, book_.medleys);
  }

 private:
  // Sets entry_ before each check, so that a failure further down can name its entry, as in
  // pieces[hat].joint. Names are counted in the whole book, so a repeat in another file fails too,
  // reported against the first file that holds it.
  template <class T>
  void ReadAll(std::string_view list, const std::vector<T>& entries, const std::vector<T>& all) {
    for (const T& entry : entries) {
      entry_ = fmt::format("{}[{}]", list, entry.name);
      Require(std::ranges::count(all, entry.name, &T::name) == 1, "name", "is used twice");
      Read(entry);
    }
  }

  void Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds) throw SourceError(file_, fmt::format("{}.{}", entry_, field), problem);
  }

  template <class T>
  void Known(const std::vector<T>& list, std::string_view name, std::string_view field) const {
    Require(Named(list, name), field, fmt::format("there is no \"{}\"", name));
  }

  void KnownPaint(std::string_view paint, std::string_view field) const {
    Require(Paint::Parse(paint).has_value(), field, fmt::format("\"{}\" is no paint", paint));
  }

  // An entry is a piece's name with an optional paint after a colon: "hat:red" looks up the piece
  // hat and parses the paint red.
  void KnownPieces(const std::vector<std::string>& entries) const {
    for (const std::string& entry : entries) {
      const std::vector<std::string> words = Split(entry, ':');
      Known(book_.pieces, words.front(), "with");
      if (words.size() > 1) KnownPaint(words[1], "with");
    }
  }

  void Read(const JointSpec& joint) const {
    if (joint.parent.empty()) return;
    Known(book_.joints, joint.parent, "parent");
    // Both pointers lead into the same vector, so comparing them compares places in the list. A
    // joint that names itself fails as well, and with every parent ahead of its child no loop of
    // parents can form.
    Require(Named(book_.joints, joint.parent) < Named(book_.joints, joint.name), "parent", "must come first");
  }

  void Read(const Piece& piece) const {
    Known(book_.joints, piece.joint, "joint");
    KnownPieces(piece.with);
    for (const Shape& shape : piece.shapes) Read(shape);
  }

  void Read(const Shape& shape) const {
    if (!shape.joint.empty()) Known(book_.joints, shape.joint, "shapes.joint");
    for (const std::string& paint : Split(shape.paint, ' ')) KnownPaint(paint, "shapes.paint");
    Require(shape.sides >= 3, "shapes.sides", "must be 3 or more");

    if (shape.kind == ShapeKind::Lathe || shape.kind == ShapeKind::Tube) {
      const std::size_t numbers = shape.kind == ShapeKind::Lathe ? 2 : 4;
      const bool fit = std::ranges::all_of(shape.points, [&](const auto& point) { return point.size() == numbers; });
      // all_of holds for an empty list, so the number of points is tested as well.
      Require(fit && shape.points.size() > 1, "shapes.points", fmt::format("needs two or more of {} numbers", numbers));
    } else if (shape.kind != ShapeKind::Ball) {
      const NamedPath* outline = Named(book_.outlines, shape.path);
      // The path is flattened only to learn whether it parses. The text counts as a path itself
      // when no outline has that name.
      const auto path = FlattenPath(outline ? outline->path : shape.path, Vec2{1}, Detail::Stage);
      Require(path.has_value(), "shapes.path", "is neither a path nor the name of one");
      if (shape.kind != ShapeKind::Plate) Known(book_.surfaces, shape.on, "shapes.on");
    }
  }

  void Read(const Face& face) const {
    Known(book_.pieces, face.eye, "eye");
    KnownPieces(face.with);
  }

  void Read(const Expression& expression) const {
    if (!expression.right.empty()) Known(book_.pieces, expression.right, "right");
    if (!expression.left.empty()) Known(book_.pieces, expression.left, "left");
    KnownPieces(expression.with);
  }

  void Read(const Dye& dye) const { Require(!dye.colors.empty(), "colors", "is empty"); }

  void Read(const Move& move) const {
    Require(!move.steps.empty() && move.steps.front().beat == 0, "steps", "must begin on beat 0");
    Require(move.snap >= 0 && move.snap < 1, "snap", "must be from 0 to less than 1");
    // Starts below 0 so that the first step, on beat 0, counts as rising. In a move of 4 beats,
    // steps on 0, 1.5 and 3 pass, while one on 4 fails.
    float lastBeat = -1;
    for (const Step& step : move.steps) {
      Require(step.beat > lastBeat && step.beat < move.beats, "steps.beat",
              "must rise, and stay below the move's beats");
      lastBeat = step.beat;
      for (const std::string& arm : Split(step.arms, ' ')) Known(book_.arms, arm, "steps.arms");
      Known(book_.stances, Replace(step.legs, "~", ""), "steps.legs");
      if (!step.face.empty()) Known(book_.expressions, step.face, "steps.face");
    }
  }

  void Read(const Medley& medley) const {
    Known(book_.moves, medley.rest, "rest");
    for (const std::string& dance : medley.dances) Known(book_.moves, dance, "dances");
  }

  const Path& file_;
  const CastBook& book_;
  std::string entry_;
};

/// Pairs the lists of two books, field by field.
struct Binder {
  template <class... Lists>
  void Add(std::string_view, Lists&... lists) {
    (Join(lists), ...);
  }

  // ListFields gives both books' fields in the same order, so next picks the chapter's list that
  // matches this one. The cast is right only while that order holds. A Binder serves a single
  // chapter, because next is not reset.
  template <class List>
  void Join(List& list) {
    const List& more = *static_cast<const List*>(chapter[next++].value.address);
    list.insert(list.end(), more.begin(), more.end());
  }

  FieldList chapter;
  std::size_t next = 0;
};

CastBook ReadBook(const std::vector<Path>& files) {
  CastBook book;
  std::vector<CastBook> chapters;
  for (const Path& file : files) {
    CastBook& chapter = chapters.emplace_back();
    ReadStrictly(file, ReadFile(file), ValueRef::Of(chapter));
    Binder binder;
    chapter.ListFields(binder.chapter);
    book.ListFields(binder);
  }
  for (std::size_t i = 0; i < files.size(); ++i) Proofreader(files[i], book).Read(chapters[i]);
  return book;
}

}  // namespace

void MakeCastBook(Plan& plan) {
  const std::vector<Path> files = ListFiles(plan.folders.Content() / "cast", ".json");
  std::string sources;
  for (const Path& file : files) sources += ReadFile(file);
  plan.Add({kCastBookJob, sources,
            [files](const Path& folder) { WriteFile(folder / CastBook::kPath, ToJson(ReadBook(files))); }});
}

}  // namespace qv::studio
