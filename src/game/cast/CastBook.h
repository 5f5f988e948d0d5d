/*
 * Holds the data that describes the characters, what they wear and how they move, as plain structs
 * gathered in one CastBook. Each struct lists its members in QV_FIELDS, which FromJson works from,
 * so a new member belongs in that list too. Entries refer to one another, and the card tables
 * refer to them, by name; Named finds the entry for a name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/motion/Skeleton.h"

/// What people write in content/cast; its README explains every field.
namespace qv::cast {

// `parent` is the name of a joint earlier in the book's list; MakeSkeleton turns it into an index.
struct JointSpec {
  std::string name;
  std::string parent;
  Vec3 at{0, 0, 0};
  QV_FIELDS(name, parent, at)
};

/// An ellipsoid that flat shapes are wrapped on.
struct Surface {
  std::string name;
  Vec3 at{0, 0, 0};
  Vec3 size{1, 1, 1};
  QV_FIELDS(name, at, size)
};

struct NamedPath {
  std::string name;
  std::string path;
  QV_FIELDS(name, path)
};

enum class ShapeKind { Ball, Lathe, Tube, Plate, Shell, Patch, Line };

struct Shape {
  ShapeKind kind = ShapeKind::Ball;
  std::string joint;
  std::string paint = "main";
  int slot = 0;
  Vec3 at{0, 0, 0};
  Vec3 turn{0, 0, 0};
  Vec3 size{1, 1, 1};
  std::vector<std::vector<float>> points;
  std::string path;
  std::string on;
  int layer = 1;
  float width = 0;
  int sides = 5;
  int flutes = 0;
  float cup = 0;
  float outline = 1;
  bool smooth = false;
  bool mirror = false;
  bool fine = false;
  QV_FIELDS(kind, joint, paint, slot, at, turn, size, points, path, on, layer, width, sides, flutes, cup, outline,
            smooth, mirror, fine)
};

// `name` is what a card's model gives as its costume, hair or accessory, and it becomes the name
// of the mesh's node.
struct Piece {
  std::string name;
  std::string joint = "head";
  float shade = 1;
  std::vector<std::string> with;
  std::vector<Shape> shapes;
  QV_FIELDS(name, joint, shade, with, shapes)
};

// `name` is the face id in a card's model. CharacterFace reads it back from its node's name to ask
// for the mesh.
struct Face {
  std::string name;
  std::string eye;
  std::vector<std::string> with;
  QV_FIELDS(name, eye, with)
};

struct Expression {
  std::string name;
  /// Empty for the face's own, open eye.
  std::string right;
  std::string left;
  std::vector<std::string> with;
  QV_FIELDS(name, right, left, with)
};

// `name` must equal the `characterID` of the character's cards, which is how they are found, and
// it also ends the path of the character's template.
struct Character {
  std::string name;
  Color skin;
  Color eyes;
  QV_FIELDS(name, skin, eyes)
};

// `name` is matched with the material ids in a card's model; an id that has no dye adds no
// material.
struct Dye {
  std::string name;
  std::vector<Color> colors;
  QV_FIELDS(name, colors)
};

struct ArmPose {
  std::string name;
  Vec2 upper{0, 0};
  Vec2 lower{0, 0};
  QV_FIELDS(name, upper, lower)
};

struct Stance {
  std::string name;
  Vec3 hips{0, 0, 0};
  float roll = 0;
  Vec3 right{0, 0, 0};
  Vec3 left{0, 0, 0};
  QV_FIELDS(name, hips, roll, right, left)
};

struct Step {
  float beat = 0;
  std::string arms;
  std::string legs;
  std::string face;
  float turn = 0;
  float bow = 0, twist = 0, lean = 0;
  float nod = 0, look = 0, tilt = 0;
  QV_FIELDS(beat, arms, legs, face, turn, bow, twist, lean, nod, look, tilt)
};

struct Move {
  std::string name;
  float beats = 0;
  float bounce = 0;
  float snap = 0;
  bool mirrored = false;
  bool dance = false;
  std::vector<Step> steps;
  QV_FIELDS(name, beats, bounce, snap, mirrored, dance, steps)
};

struct Medley {
  std::string name;
  std::string rest = "idle";
  std::vector<std::string> dances;
  QV_FIELDS(name, rest, dances)
};

struct CastBook {
  static constexpr const char* kPath = "cast/book.json";

  // In order from parent to child, as MakeSkeleton needs.
  std::vector<JointSpec> joints;
  std::vector<Surface> surfaces;
  std::vector<NamedPath> outlines;
  std::vector<Piece> pieces;
  std::vector<Face> faces;
  std::vector<Expression> expressions;
  // The order sets each character's blink period, so moving an entry changes its pace.
  std::vector<Character> characters;
  std::vector<Dye> dyes;
  std::vector<ArmPose> arms;
  std::vector<Stance> stances;
  std::vector<Move> moves;
  std::vector<Medley> medleys;
  QV_FIELDS(joints, surfaces, outlines, pieces, faces, expressions, characters, dyes, arms, stances, moves, medleys)

  /// The packed book; empty when it does not load.
  static const CastBook& Instance();

  // Builds a new skeleton on each call, so every character can own one.
  Skeleton MakeSkeleton() const;
};

/// The entry of that name, or null.
template <class T>
const T* Named(const std::vector<T>& list, std::string_view name) {
  // Works for any type with a `name`. It searches from the front, so the first of two equal names
  // wins. The pointer leads into the list and is lost when a vector that grows moves its entries.
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace qv::cast
