/*
 * Builds the nodes that draw the playing field and hands those needed later to their owners.
 * AddScenery hangs the fixed pieces under one upright child and the hit line on the lanes' own
 * node, while MatchHost receives the spark emitters and the pads' nodes. AddLaneLights works the
 * same way for one lane: it fills fields of the NoteArea and binds its touch events to a light.
 * The meshes and beat lines ignore depth, so their sorting orders decide what covers what. The
 * beat lines keep no position of their own and work it out from the song at each draw.
 */
#include "game/rhythm/lanes/LaneScenery.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Primitives.h"
#include "engine/render/WorldList.h"
#include "engine/scene/Node.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/effects/EffectParts.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/theme/Palette.h"

namespace qv::Tessaline {
namespace {

using namespace lane;
using namespace palette;

constexpr Color kNearFloor = Color::Hex(0x0b0620);
constexpr Color kFarFloor = Color::Hex(0x1d1048);
constexpr float kSpan = 2 * kHalfSpan;

/// A line across the lanes for every beat, which travels with the notes.
class BeatLines : public WorldRenderer {
 public:
  void Awake() override { song_ = GetNode()->GetInParent<SongManager>(); }

  // Line positions are distances up the lanes, congruent to -travelled modulo the spacing, so a
  // line lies at 0 on each whole beat.
  void Draw(WorldList& list) const override {
    constexpr float kHalfBreadth = 0.11f;
    constexpr float kClosest = 0.5f;
    const float spacing = song_->trackManager->beatSize;
    // The loop below steps by the spacing, so a beat size of zero would never reach the far end.
    if (!song_->songHasStarted || spacing < kClosest) return;
    // The lines keep to the notes, which stand where the song will be when the frame is seen.
    const float travelled = std::max(0.f, song_->trackManager->placedAt) / song_->secPerBeat * spacing;
    const Mat4& world = GetNode()->WorldMatrix();
    list.BeginQuads(nullptr, true, world[3]);
    // Starts at the first line at or beyond the near end. With a near end of -3, a spacing of 4
    // and 1 travelled, Repeat(-1 + 3, 4) is 2, so lines stand at -1, 3, 7 and so on.
    for (float at = kNearEnd + Repeat(-travelled - kNearEnd, spacing); at < kFarEnd; at += spacing) {
      // The axes are swapped: a rectangle's first coordinate runs along the node's y, up the
      // lanes, and its second along x, across them.
      list.AddGradient({.origin = world[3], .right = world[1], .up = world[0], .color = kPurple.WithAlpha(0.36f)},
                       {{at - kHalfBreadth, -kHalfSpan}, {at + kHalfBreadth, kHalfSpan}}, kNeonGradient);
    }
  }

 private:
  Ref<SongManager> song_;
};

Mesh Sheet(Vec2 size, Vec2 at, Color near, Color far) {
  return primitives::Quad(size).PaintGradient(near, far).Move({at, 0});
}

// With depth ignored, a mesh is covered only by what has a later sorting order, even though the
// floor, its lines and the notes lie almost in one plane.
void AddMesh(Node& parent, const char* name, Mesh mesh, Material material, int order) {
  MeshRenderer& renderer = *parent.AddChild(name)->Add<MeshRenderer>(Share(std::move(mesh)), std::move(material));
  renderer.sortingOrder = order;
  renderer.ignoresDepth = true;
}

void AddFloor(Node& scenery) {
  AddMesh(scenery, "Floor", Sheet({kSpan, kLength}, {0, kMiddle}, kNearFloor, kFarFloor), Material::Unlit(kWhite), 0);
  // Starts at 1 because each divider stands on the lower edge of its lane, and lane 0 has a rail
  // there. Four lanes would get three dividers.
  for (int gap = 1; gap < kCount; ++gap) {
    AddDecal(scenery, "Divider",
             {.gradient = &kNeonGradient,
              .size = {0.15f, kLength},
              .at = {Across(gap) - kWidth / 2, kMiddle, 0},
              .color = kPurple.WithAlpha(0.7f),
              .order = kLineOrder,
              .additive = true});
  }
  BeatLines& beats = *scenery.Add<BeatLines>();
  beats.sortingOrder = kLineOrder;
  beats.ignoresDepth = true;
}

void AddRails(Node& scenery, MatchHost& match) {
  for (const float side : {-kHalfSpan, kHalfSpan}) {
    Decal rail{.gradient = &kNeonGradient, .at = {side, kMiddle, 0}, .order = kLineOrder, .additive = true};
    rail.size = {0.5f, kLength};
    rail.color = kPink;
    // The same decal is drawn twice, first as a wide pink glow and then, once its size and colour
    // are changed below, as a thin pale core. The glow must be added before those changes.
    SpriteRenderer& glow = AddDecal(scenery, "RailGlow", rail);
    glow.GetNode()->Add<BeatLight>(glow, 0.55f, true);
    rail.size.x = 0.12f;
    rail.color = kWhite.WithAlpha(0.45f);
    AddDecal(scenery, "Rail", rail);

    // Sparks leave the far end and drift down the rail. At a speed of 6 to 8 for 1.3 seconds they
    // cover about 8 to 10 units, and at 6 a second some 8 are alive at once on each rail.
    Particles& sparks = AddParticles(scenery,
                                     {.picture = Sprite::Find("glow"),
                                      .additive = true,
                                      .looping = true,
                                      .rate = 6,
                                      .shape = EmitterShape::Box,
                                      .direction = {0, -1, 0},
                                      .lifetime = 1.3f,
                                      .speed = {6, 8},
                                      .size = {0.12f, 0.22f},
                                      .sizeOverLife = {0, 1, 1, 1, 1, 0}},
                                     {side, kFarEnd, 0});
    // They stay still when the node is enabled, and are started through the match's list.
    sparks.playOnEnable = false;
    match.lsVFXLines.emplace_back(&sparks);
  }
}

/// The notes come out of the dark under a line of light.
void AddGate(Node& scenery) {
  constexpr float kShadeLength = 1.1f;
  // The sheet's centre is half its length short of the far end, so it covers exactly the last 1.1
  // units. It goes from clear to the floor's own far colour, which leaves no visible edge.
  AddMesh(scenery, "Shade",
          Sheet({kSpan, kShadeLength}, {0, kFarEnd - kShadeLength / 2}, kFarFloor.WithAlpha(0), kFarFloor),
          Material::Transparent(kWhite), kGateOrder);
  SpriteRenderer& gate = AddCrossLine(
      scenery, "Gate", {.size = {kSpan, 1.2f}, .at = {0, kFarEnd, 0}, .color = kPink, .order = kIconOrder});
  gate.GetNode()->Add<BeatLight>(gate, 0.6f, true);
}

void AddHitLine(Node& lanes, MatchHost& match) {
  match.transPerfect = lanes.AddChild("PerfectBar");
  Node& bar = AddUpright(*match.transPerfect, "Look");
  AddDecal(bar, "Band", {.size = {kSpan, 0.72f}, .color = kSoft.WithAlpha(0.1f), .order = kFloorOrder});
  SpriteRenderer& line = AddCrossLine(bar, "Line", {.size = {kSpan, 0.5f}, .color = kCyan, .order = kLightOrder});
  line.GetNode()->Add<BeatLight>(line, 0.7f, false);
  for (int index = 0; index < kCount; ++index) {
    const Decal pad{.sprite = "lane_pad",
                    .size = kTileSize,
                    .at = {Across(index), 0, 0},
                    .color = kCyan.WithAlpha(0.6f),
                    .order = kLineOrder,
                    .additive = true};
    // Appended in lane order, so a pad's place in the list is its lane's index.
    match.lsTransPerfects.emplace_back(AddDecal(bar, "Perfect", pad).GetNode());
  }
  // The outermost pads, taken only now because the loop above fills the list.
  match.lsTransHands = {match.lsTransPerfects.front(), match.lsTransPerfects.back()};
}

// A light for one lane whose brightest point falls on the node's origin. For a length of 8 the
// centre is moved up by 8 * 0.36 = 2.88, so the lower end is at -1.12 and the peak, 1.12 above it,
// at 0.
Decal LaneLight(float length, Color color) {
  // The picture is brightest this far from its lower end.
  constexpr float kPeak = 0.14f;
  return {.gradient = &kLaneGradient,
          .size = {kWidth, length},
          .at = {0, length * (0.5f - kPeak), 0},
          .color = color,
          .order = kLightOrder,
          .additive = true};
}

}  // namespace

void AddScenery(Node& lanes, MatchHost& match) {
  Node& scenery = AddUpright(lanes, "Scenery");
  AddFloor(scenery);
  AddRails(scenery, match);
  AddGate(scenery);
  AddHitLine(lanes, match);
}

void AddLaneLights(Node& lane, NoteArea& area) {
  Node& lights = AddUpright(lane, "Lights");
  area.sprHighline = &AddDecal(lights, "Highlight", LaneLight(8, kWhite));

  // Stays in the scene and is driven by the two events bound below, unlike the highlight, which is
  // handed to the area.
  SpriteRenderer& pressed = AddDecal(lights, "Pressed", LaneLight(3.4f, kPink.WithAlpha(0.4f)));
  PressLight* light = pressed.GetNode()->Add<PressLight>(pressed);
  area.OnInteractionBegin.Bind({light, &PressLight::Press});
  area.OnInteractionEnd.Bind({light, &PressLight::Release});

  area.transFakeNote = &AddUpright(lane, "FakeNote");
  AddFlare(*area.transFakeNote, {.sprite = "note_pressed", .size = kTileSize, .color = kWhite.WithAlpha(0.4f)},
           {.seconds = 0.22f, .toScale = 1.2f});
  // Switched off only after the flare has been added beneath it. Whoever holds the area shows it
  // by switching this node on.
  area.transFakeNote->SetActive(false);

  area.spriteArrow = &AddDecal(lane, "Arrow", {.sprite = "lane_arrow", .size = {0.9f, 0.9f}, .order = kBurstOrder});
  area.spriteArrow->SetActive(false);
}

}  // namespace qv::Tessaline
