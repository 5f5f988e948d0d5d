/*
 * Assembles pieces and faces from the shapes in the cast book. Build takes in a piece's inclusions
 * first, then drafts each of its shapes, has the matching builder make the mesh and binds it to a
 * joint. BuildFace joins several such pieces, and PieceMesh and FaceMesh keep their results for
 * later calls. A piece or face that the book lacks gives an empty mesh.
 */
#include "game/cast/model/Wardrobe.h"

#include <map>
#include <tuple>

#include "engine/core/Strings.h"
#include "game/cast/model/Curves.h"
#include "game/cast/model/Wraps.h"

namespace qv::cast {
namespace {

// Stops pieces that include each other from recursing without end: depths 0 to 8 are built, and
// deeper ones come out empty.
constexpr int kDeepestInclusion = 8;
constexpr Vec3 kMirror{-1, 1, 1};

/// `main` is what the main colour stands for here: an including piece can hand down another.
Paint PaintFor(std::string_view text, Paint main) {
  // A word that can't be read counts as the main colour too.
  const Paint paint = Paint::Parse(text).value_or(main);
  return paint.swatch == Swatch::Main ? main : paint;
}

std::string OtherSide(std::string joint) {
  // Other names come back unchanged, so the mirrored half of a part on a middle joint stays on
  // that joint.
  if (joint.ends_with('R')) joint.back() = 'L';
  return joint;
}

Mesh BuildDraft(const Draft& draft) {
  switch (draft.shape.kind) {
    case ShapeKind::Ball:
      return BuildBall(draft);
    case ShapeKind::Lathe:
      return BuildLathe(draft);
    case ShapeKind::Tube:
      return BuildTube(draft);
    case ShapeKind::Plate:
      return BuildPlate(draft);
    case ShapeKind::Shell:
      return BuildShell(draft);
    case ShapeKind::Patch:
      return BuildPatch(draft);
    case ShapeKind::Line:
      return BuildLine(draft);
  }
  return {};
}

class Tailor {
 public:
  Tailor(const CastBook& book, Detail detail) : book_(book), skeleton_(book.MakeSkeleton()), detail_(detail) {}

  /// `entry` is "piece" or "piece:paint".
  Mesh Build(std::string_view entry, Paint main = {}, int depth = 0) const {
    const std::vector<std::string> words = Split(entry, ':');
    const Piece* piece = Named(book_.pieces, words.front());
    if (!piece || depth > kDeepestInclusion) return {};
    // The new main colour reaches the included pieces as well as this piece's own shapes.
    if (words.size() > 1) main = PaintFor(words[1], main);

    Mesh mesh;
    for (const std::string& included : piece->with) mesh.Append(Build(included, main, depth + 1));
    for (const Shape& shape : piece->shapes) {
      if (!shape.fine || detail_ == Detail::CloseUp) AddShape(mesh, *piece, shape, main);
    }
    return mesh;
  }

 private:
  void AddShape(Mesh& mesh, const Piece& piece, const Shape& shape, Paint main) const {
    Mesh part = BuildDraft(DraftOf(shape, main));
    part.UseSlot(shape.slot).Shade(piece.shade);
    // Multiplies rather than sets, so the extra width that Loft gives to corners is kept in
    // proportion.
    for (MeshVertex& vertex : part.vertices) vertex.outline *= shape.outline;

    const std::string& joint = shape.joint.empty() ? piece.joint : shape.joint;
    // The plain copy has to go in before the same part is flipped and bound to the other side.
    mesh.Append(part.Bind(skeleton_.IndexOf(joint)));
    if (shape.mirror) mesh.Append(part.Scale(kMirror).Bind(skeleton_.IndexOf(OtherSide(joint))));
  }

  Draft DraftOf(const Shape& shape, Paint main) const {
    const Surface* surface = Named(book_.surfaces, shape.on);
    Draft draft{shape, detail_, {}, {}, surface ? *surface : Surface{}};
    // PaintOf needs at least one paint, so this counts on Split giving a word even for empty text.
    for (const std::string& word : Split(shape.paint, ' ')) draft.paints.push_back(PaintFor(word, main));

    const NamedPath* outline = Named(book_.outlines, shape.path);
    // A shell's path has x in degrees. This makes it a length along the surface, which EdgeOf
    // divides by size.x again: at 90 degrees and a size.x of 0.5, it is 0.785 here and 1.571
    // radians there.
    const Vec2 scale = shape.kind == ShapeKind::Shell ? Vec2{Radians(1) * draft.surface.size.x, 1} : Vec2{shape.size};
    // Text that names no outline is read as a path itself. If that fails the path stays empty, and
    // the shapes drawn from one come out empty.
    if (auto path = FlattenPath(outline ? outline->path : shape.path, scale, detail_)) draft.path = std::move(*path);
    return draft;
  }

  // Held by reference, so the book must outlive the tailor.
  const CastBook& book_;
  Skeleton skeleton_;
  Detail detail_;
};

}  // namespace

Mesh BuildPiece(const CastBook& book, std::string_view name, Detail detail) { return Tailor(book, detail).Build(name); }

Mesh BuildFace(const CastBook& book, std::string_view faceName, std::string_view expressionName, bool blinks,
               Detail detail) {
  const Face* face = Named(book.faces, faceName);
  if (!face || book.expressions.empty()) return {};
  const Expression* named = Named(book.expressions, expressionName);
  const Expression& expression = named ? *named : book.expressions.front();

  const Tailor tailor(book, detail);
  Mesh mesh;
  const auto addEye = [&](std::string_view eye, std::string_view glint, Vec3 side) {
    // An eye that the expression names stays as it is during a blink. Only the face's own eye
    // gives way to the shut one and loses its glint.
    const bool isOpen = eye.empty() && !blinks;
    mesh.Append(tailor.Build(isOpen ? face->eye : eye.empty() ? kShutEye : eye).Scale(side));
    // Not mirrored, as each side has a glint piece of its own.
    if (isOpen) mesh.Append(tailor.Build(glint));
  };
  addEye(expression.right, kRightGlint, Vec3{1});
  addEye(expression.left, kLeftGlint, kMirror);
  for (const std::string& piece : expression.with) mesh.Append(tailor.Build(piece));
  for (const std::string& piece : face->with) mesh.Append(tailor.Build(piece));
  return mesh;
}

MeshPtr PieceMesh(std::string_view name, Detail detail) {
  static std::map<std::tuple<std::string, Detail>, MeshPtr> built;
  // A first request finds a null entry and fills it through the reference. An unknown name is kept
  // as well, as an empty mesh, so it isn't built again.
  MeshPtr& mesh = built[{std::string(name), detail}];
  if (!mesh) mesh = Share(BuildPiece(CastBook::Instance(), name, detail));
  return mesh;
}

MeshPtr FaceMesh(std::string_view face, std::string_view expression, bool blinks, Detail detail) {
  // One face with one expression can take up four entries: blinking or not, in either detail.
  static std::map<std::tuple<std::string, std::string, bool, Detail>, MeshPtr> built;
  MeshPtr& mesh = built[{std::string(face), std::string(expression), blinks, detail}];
  if (!mesh) mesh = Share(BuildFace(CastBook::Instance(), face, expression, blinks, detail));
  return mesh;
}

}  // namespace qv::cast
