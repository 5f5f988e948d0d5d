/*
 * Describes each kind of note in one table and builds its template from parts.
 * RegisterNoteTemplates ties each path to a builder, and StandardNoteMapping lists the same rows
 * so that a song's note codes lead to those paths. BuildNote sets the action first, because the
 * head, body and ornaments are chosen by it. A body is built one beat long, and Note stretches it
 * later.
 */
#include "game/rhythm/lanes/NoteTemplates.h"

#include <algorithm>
#include <iterator>

#include "engine/assets/Sprite.h"
#include "engine/contacts/Collider.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Templates.h"
#include "game/rhythm/lanes/LaneArt.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/LongNoteDetecter.h"
#include "game/rhythm/lanes/Note.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv::Tessaline {
namespace {

using Direction = Note::SwipeDirection;

// One row of the table: the code that songs use, the template's path and what sets this kind
// apart.
struct NoteKind {
  int code;
  const char* path;
  NoteAction action;
  int poolSize;
  const char* hitSound;
  /// Stands on the tile and faces the player.
  const char* icon = nullptr;
  Direction direction = Direction::Up;
};

// The builders keep references to these rows, which is sound because the table lives as long as
// the program. A row's position also becomes its prefab index.
constexpr NoteKind kKinds[] = {
    {NoteCode::kTap, "Notes/Tap", NoteAction::Tap, 32, "hit_tap"},
    {NoteCode::kHold, "Notes/Hold", NoteAction::LongPress, 8, "hit_hold"},
    {NoteCode::kSwipeRight, "Notes/SwipeRight", NoteAction::Swipe, 4, "hit_swipe", "note_swipe_right",
     Direction::Right},
    {NoteCode::kSwipeLeft, "Notes/SwipeLeft", NoteAction::Swipe, 4, "hit_swipe", "note_swipe_left", Direction::Left},
    {NoteCode::kSwipeUp, "Notes/SwipeUp", NoteAction::Swipe, 4, "hit_swipe", "note_swipe_up", Direction::Up},
    {NoteCode::kSwipeDown, "Notes/SwipeDown", NoteAction::Swipe, 4, "hit_swipe", "note_swipe_down", Direction::Down},
    {NoteCode::kStageEnd, "Notes/StageEnd", NoteAction::End, 2, "hit_tap", "note_finish"},
    {NoteCode::kStageEndHold, "Notes/StageEndHold", NoteAction::EndLong, 2, "hit_hold", "note_finish"},
    {NoteCode::kCoin, "Notes/Coin", NoteAction::Coin, 24, "hit_tap", "coin"},
};

/// A swipe must cover this much of the screen's height.
constexpr float kSwipeShare = 0.02f;
// Equals the head's growth per beat, 0.75, times the look's scale of 0.8. The three numbers must
// change together, or head and line would differ in length.
constexpr float kBodyPerBeat = 0.6f;
/// Brings a hold's stretched head to the length of its body.
constexpr float kHoldLookScale = 0.8f;
/// The part of a tile's length, at each end, that does not stretch.
constexpr float kCapShare = 0.46f;
constexpr float kIconSide = 0.62f;
constexpr float kBoxThickness = 0.2f;

/// It lies along x, with its picture's top up the lane.
MeshPtr TileMesh(float length) {
  Mesh tile = primitives::CappedQuad({length, kTileSize.x}, length * kCapShare);
  // Turns the picture by a quarter, so that its vertical runs along the mesh's x: (1, 0.5) becomes
  // (0.5, 1).
  for (MeshVertex& vertex : tile.vertices) vertex.uv = {1 - vertex.uv.y, vertex.uv.x};
  return Share(std::move(tile));
}

void AddHead(Note& note) {
  const float scale = note.IsHold() ? kHoldLookScale : 1;
  Node& look = *note.GetNode()->AddChild("Look");
  look.SetLocalScale({scale, 1, 1});
  look.SetLocalPosition({-kFaceRise * kTileSize.y, 0, 0});
  const Material material = Material::Transparent(kWhite, Sprite::Find(note.EndsStage() ? "note_stage" : "note_pink"));
  // Dividing by the scale cancels the look's shrinking along x, so an unstretched head is one tile
  // long for holds too.
  note.meshRenderer = look.AddChild("Head")->Add<LaneMesh>(TileMesh(kTileSize.y / scale), material);
  note.meshRenderer->sortingOrder = lane::kNoteOrder;
  note.meshRenderer->ignoresDepth = true;
}

void AddBody(Note& note) {
  Node& root = *note.GetNode();
  SpriteRenderer& line = AddNoteDecal(
      root, "Body",
      {.sprite = "note_hold_line", .size = {LongNoteDetecter::kBodyWidth, 1}, .order = lane::kDetailOrder});
  // Anchored at its foot, so a greater height extends the line up the lane and leaves the head's
  // end in place.
  line.pivot.y = 0;
  note.applyNoteLenghtTarget = &line;

  Node& body = *line.GetNode();
  body.tag = lane::kTailTag;
  // Turns the body's y onto the note's x, the axis along which the head is stretched.
  body.SetLocalEuler({0, 0, -90});
  body.SetLocalScale({1, kBodyPerBeat, 1});
  note.target_collider = body.Add<Collider>(Collider::Kind::Body, Vec3(0, 0.5f, 0), Vec3(line.size, kBoxThickness));
  // The height is divided by the body's scale, which shrinks it back: 0.36 / 0.6 = 0.6, and 0.6 *
  // 0.6 = 0.36, so the icon stays square.
  const Decal end{.sprite = "note_hold_end", .size = {0.36f, 0.36f / kBodyPerBeat}, .order = lane::kDetailOrder};
  body.Add<LongNoteDetecter>()->transSprite = AddNoteDecal(body, "End", end).GetNode();
}

void AddOrnaments(Note& note, const NoteKind& kind) {
  Node& top = AddUpright(*note.GetNode(), "Ornaments");
  const auto glow = [&](const char* name, Color color, Vec2 size) {
    const Decal decal{.sprite = "glow", .size = size, .color = color, .order = lane::kLightOrder, .additive = true};
    return AddNoteDecal(top, name, decal).GetNode();
  };
  // Listed so that Note::SetTextureMaterial can show it in the final stage and hide it otherwise.
  note.lsVFXStage5.emplace_back(glow("FinalStageGlow", palette::kGold.WithAlpha(0.7f), {1.5f, 1.5f}));
  if (note.EndsStage()) glow("Halo", kWhite, {2.2f, 2.4f});
  if (kind.action == NoteAction::Coin) {
    AddNoteDecal(top, "Gilding", {.sprite = "note_gold", .size = kTileSize, .order = lane::kDetailOrder});
  }
  if (kind.icon) {
    const Vec2 size(note.EndsStage() ? kIconSide * 1.15f : kIconSide);
    AddNoteDecal(
        top, "Icon",
        {.sprite = kind.icon, .size = size, .at = {0, 0, -size.y / 4}, .order = lane::kIconOrder, .billboard = true});
  }
  // Holds get no pressed look here, which is why Note checks for one before using it.
  if (note.IsHold()) return;
  note.pressedSpriteRenderer =
      &AddNoteDecal(top, "Pressed", {.sprite = "note_pressed", .size = kTileSize, .order = lane::kDetailOrder});
  note.defaultSprite = note.pressedSpriteRenderer->sprite;
}

void BuildNote(Node& root, const NoteKind& kind, AudioClipPtr hitSound) {
  root.tag = lane::kHeadTag;
  Note& note = *root.Add<Note>();
  // Must come before the parts are added, since IsHold and EndsStage read it.
  note.action = kind.action;
  note.swipeDirection = kind.direction;
  // Taken from the screen's size when the note is built: 21.6 for a height of 1080.
  note.swipeThreshold = kSwipeShare * Screen::Size().y;
  note.hitSound = std::move(hitSound);
  note.m_collider =
      root.Add<Collider>(Collider::Kind::Body, Vec3(0), Vec3(lane::kHeadLength, lane::kWidth / 2, kBoxThickness));
  AddHead(note);
  if (note.IsHold()) AddBody(note);
  AddOrnaments(note, kind);
}

}  // namespace

std::optional<Note::SwipeDirection> SwipeDirectionOf(int code) {
  const auto kind = std::ranges::find(kKinds, code, &NoteKind::code);
  // Other kinds carry the default direction Up, so the action is checked to keep a tap from
  // passing as a swipe. Unknown codes give none as well.
  if (kind == std::end(kKinds) || kind->action != NoteAction::Swipe) return std::nullopt;
  return kind->direction;
}

void RegisterNoteTemplates() {
  for (const NoteKind& kind : kKinds) {
    Templates::Register(kind.path, [&kind, hitSound = AudioClipPtr()](Node& root) mutable {
      // Loaded when a note of this kind is first built, then kept in the callback for later ones.
      if (!hitSound) hitSound = LoadSound(kind.hitSound);
      BuildNote(root, kind, hitSound);
    });
  }
}

NotePrefabMapping StandardNoteMapping() {
  NotePrefabMapping notes{.ignoreName = true};
  for (const NoteKind& kind : kKinds) {
    // The count is read before the prefab is pushed, so it is the index that the prefab is about
    // to get: 0 for the first row, 1 for the second.
    notes.mapping.push_back({.notePrefabIndex = Count(notes.notesPrefab), .noteOctave = kind.code});
    notes.notesPrefab.push_back({kind.path, kind.poolSize});
  }
  return notes;
}

}  // namespace qv::Tessaline
