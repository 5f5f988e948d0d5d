/*
 * Assembles the node tree on which a song is played: the camera, the song manager with its stats
 * and effects, then the lanes with their hit areas, zones and touch boxes, and the fail line.
 * BuildLanes runs the Add helpers in order, and later steps take what earlier ones made from
 * `match`, such as the camera and the song manager. Below the rotated Lanes node, positions are in
 * lane space, where x runs up the screen and y to the left. The spans and kGrades set the zones'
 * extents and the score factors.
 */
#include "game/rhythm/lanes/BuildLanes.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/contacts/Collider.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/effects/EffectTemplates.h"
#include "game/rhythm/effects/TapEffectPool.h"
#include "game/rhythm/judgement/AutoDestroyNote.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/TrackCombo.h"
#include "game/rhythm/lanes/LaneArt.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/LaneScenery.h"
#include "game/rhythm/lanes/NoteTemplates.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/theme/Palette.h"

namespace qv::Tessaline {
namespace {

/// A stretch of a lane.
struct Span {
  float from, to;
};

// The name serves both the zone's node and the stats level. For Perfect, 0.21 plus half a head,
// 0.15, makes 0.36, which at 4.8 units a second takes 75 ms.
struct Grade {
  const char* name;
  Span zone;
  float scoreFactor;
  Color color;
};

/// By `TrackComboIndex`. With half a head added, at 4.8 units a second, the zones are the timing windows: 200, 175, 125
/// and 75 ms either way from Bad to Perfect.
constexpr Grade kGrades[] = {
    {"Miss", {-1.05f, 0.93f}, 0, palette::kRed},         {"Bad", {-0.81f, 0.81f}, 0.25f, palette::kSoft},
    {"Cool", {-0.69f, 0.69f}, 0.5f, palette::kCyan},     {"Great", {-0.45f, 0.45f}, 1, palette::kGreen},
    {"Perfect", {-0.21f, 0.21f}, 1.25f, palette::kGold},
};
// With half a head added, a note coming down meets the area at 1.2, before the Miss zone at 1.08,
// and leaves it at -1.08, while the Miss zone still holds it until -1.2.
constexpr Span kHitArea{-0.93f, 1.05f};
// A head first touches this at -2.85, when its middle is already past the lanes' near end at -2.6.
constexpr Span kFailLine{-4, -3};
/// A head touches each just as it stands on the line: the first on its way down, the second on its way back.
constexpr Span kLessonStop{-0.45f, -0.15f};
constexpr Span kRewindStop{0.15f, 0.45f};
/// The lower half of the screen.
constexpr Span kTouchBox{-4, 5.1f};
/// The outer lanes' touch boxes reach this far past the rails, to the screen's edge.
constexpr float kTouchOverhang = 2;

/// Keeps the lanes as wide on a tall screen as on the usual one.
class FieldOfViewFitter : public Component {
 public:
  void Awake() override { Update(); }
  void Update() override {
    // The tangent is scaled and not the angle, since the height in view grows with the tangent. At
    // 1.25 times kMinHeight, tan 25° = 0.466 becomes 0.583, which is 30.2° and a field of view of
    // about 60.5°.
    const float halfHeight = std::tan(Radians(lane::kCameraFieldOfView / 2)) * Screen::Size().y / Screen::kMinHeight;
    GetNode()->Get<Camera>()->fieldOfView = 2 * Degrees(std::atan(halfHeight));
  }
};

/// Keeps a hit area on the hit line, which the player can move.
class HitLineFollower : public Component {
 public:
  explicit HitLineFollower(Node* line) : line_(line) {}
  // Only the line's x is taken, so the area stays in the middle of its lane.
  void Update() override { GetNode()->SetLocalPosition({line_->LocalPosition().x, 0, 0}); }

 private:
  Ref<Node> line_;
};

// The default width is half a lane, so the boxes of neighbouring lanes stay apart: 0.425 wide,
// with centres 0.85 apart.
Collider& AddBox(Node& node, Span span, float width = lane::kWidth / 2) {
  return *node.Add<Collider>(Collider::Kind::Zone, Vec3((span.from + span.to) / 2, 0, 0),
                             Vec3(span.to - span.from, width, 0.5f));
}

Node* AddZone(Node& area, std::string_view name, Span span, TrackComboIndex grade) {
  Node* zone = area.AddChild(std::string(name));
  AddBox(*zone, span);
  zone->Add<Vesper_Loom::TrackCombo>(grade);
  return zone;
}

// A row's place in kGrades becomes its TrackComboIndex, so the rows must keep the enum's order.
void AddZones(Node& area, MatchHost& match) {
  for (int grade = 0; grade < std::ssize(kGrades); ++grade) {
    AddZone(area, kGrades[grade].name, kGrades[grade].zone, static_cast<TrackComboIndex>(grade));
  }
  const auto addLessonZone = [&](std::vector<Ref<Node>>& list, std::string_view name, Span span) {
    // Lesson zones start inactive and so take no part in judging; `match` lists them so that they
    // can be switched on.
    list.emplace_back(AddZone(area, name, span, TrackComboIndex::Miss))->SetActive(false);
  };
  addLessonZone(match.lsTransColliderTutorials, lane::kLessonZone, kLessonStop);
  addLessonZone(match.lsTransRollBacks, lane::kRollbackZone, kRewindStop);
}

void AddTouchBox(Node& area, int index) {
  Node& node = *area.AddChild("TouchBox");
  node.tag = lane::kTouchTag;
  node.layer = lane::kTouchLayer;
  const float left = index == 0 ? kTouchOverhang : 0;
  const float right = index == lane::kCount - 1 ? kTouchOverhang : 0;
  Collider& box = AddBox(node, kTouchBox, lane::kWidth + left + right);
  box.kind = Collider::Kind::RaysOnly;
  // As y points left, an overhang on the left moves the centre to a higher y. Lane 0 is 2.85 wide
  // and centred at 1, so its right edge stays at -0.425, the lane's own.
  box.center.y = (left - right) / 2;
  // Flat, so that a slanting ray never meets two lanes.
  box.size.z = 1e-5f;
}

// Reads `match.transPerfect` and GetTransPerfect for this index, so both must be in place before
// the lanes are added.
NoteArea& AddHitArea(Node& laneNode, int index, MatchHost& match) {
  Node& node = *laneNode.AddChild("NoteArea" + std::to_string(index + 1));
  AddBox(node, kHitArea);
  NoteArea& area = *node.Add<NoteArea>();
  area.index = index;
  area.tapEffectCustomTarget = match.GetTransPerfect(index);
  node.Add<TrackTriggerArea>()->OnNoteTrigger.Bind({&area, &NoteArea::TriggerNote});
  node.Add<HitLineFollower>(match.transPerfect);
  AddZones(node, match);
  AddTouchBox(node, index);
  match.lsTransNoteAreas.emplace_back(&node);
  return area;
}

void AddLane(Node& tracks, int index, MatchHost& match) {
  Node& node = *tracks.AddChild("Track" + std::to_string(index + 1));
  // Across counts to the right and y to the left, hence the sign: lane 0 has Across -0.85 and
  // stands at y 0.85.
  node.SetLocalPosition({0, -lane::Across(index), 0});
  node.Add<AudioSource>();
  Track& track = *node.Add<Track>();
  TapEffectPool& effects = *node.Add<TapEffectPool>();
  effects.goVFXTapPrefab = kTapEffect;
  effects.goVFXEndNotePrefab = kStageEndLaneEffect;
  track.lineArea = node.AddChild("Line");
  track.noteArea = &AddHitArea(node, index, match);
  AddLaneLights(node, *track.noteArea);
}

Camera* AddCamera(Node& root) {
  Node& node = *root.AddChild("MatchCamera");
  node.SetLocalPosition(lane::kCameraPosition);
  node.SetLocalEuler({lane::kCameraPitch, 0, 0});
  Camera* camera = node.Add<Camera>();
  camera->clearColor = palette::kInk;
  camera->smoothsEdges = false;
  node.Add<FieldOfViewFitter>();
  return camera;
}

StatsSystem* AddStats(Node& node) {
  StatsSystem* stats = node.Add<StatsSystem>();
  for (const Grade& grade : kGrades) {
    stats->levelBots.push_back({.name = grade.name, .scorePrecentage = grade.scoreFactor, .color = grade.color});
  }
  // Assigned after the loop, so that `levels` gets every row.
  stats->levels.values = stats->levelBots;
  return stats;
}

SongManager& AddSongManager(Node& node, MatchHost& match) {
  SongManager& song = *node.Add<SongManager>();
  song.match = &match;
  song.audioSource = node.Add<AudioSource>();
  song.playOnAwake = song.isTutorial = false;
  song.isGodMode = true;
  song.trackManager = node.Add<TrackManager>();
  song.trackManager->notePrefabMapping = StandardNoteMapping();
  MidiTrackMapping& lanes = song.trackManager->midiTracksMapping;
  lanes.ignoreOctave = true;
  // Lane by lane, takes the first names of noteNameMapping, so each lane answers to one note name.
  for (int index = 0; index < lane::kCount; ++index) lanes.mapping.push_back({SongItem::noteNameMapping[index]});
  song.statsSystem = AddStats(node);
  song.comboSystem = node.Add<ComboSystem>();
  return song;
}

ConvertEffectFromJson* AddEffects(Node& parent, MatchHost& match) {
  Node& node = *parent.AddChild("BeatAnimations");
  ConvertEffectFromJson* effects = node.Add<ConvertEffectFromJson>();
  effects->match = &match;
  effects->textJson = kDefaultSongJson;
  effects->lsGoPrefabVFXes = BeatAnimationPaths();
  effects->goPrefabVFXEndNote = kStageEndEffect;
  effects->goPrefabVFXHoldNote = kHoldEffect;
  effects->goPrefabVFXCoinNOte = kCoinEffect;
  effects->transAnimGameObject = &node;
  return effects;
}

}  // namespace

void RegisterRhythmTemplates() {
  RegisterNoteTemplates();
  RegisterNoteEffects();
  RegisterBeatAnimations();
}

void BuildLanes(Node& root, MatchHost& match) {
  for (const std::string_view atlas : {kLaneAtlas, {"effects"}, {"items"}}) Sprite::Preload(atlas);
  // The camera and the song manager must be set in `match` before the touch handler and the fail
  // line take them from there.
  match.camera = AddCamera(root);
  Node& player = *root.AddChild("SongManager");
  match.songManager = &AddSongManager(player, match);
  match.convertEffectFromJson = AddEffects(player, match);

  Node& lanes = *player.AddChild("Lanes");
  lanes.SetLocalEuler(lane::kRotation);
  lanes.Add<TouchInputHandler>()->camera = match.camera;
  lanes.Add<KeyboardInputHandler>()->keyMapping = {"z", "x", "c"};
  AddScenery(lanes, match);
  Node& tracks = *lanes.AddChild("Tracks");
  for (int index = 0; index < lane::kCount; ++index) AddLane(tracks, index, match);

  Node& failLine = *lanes.AddChild("FailLine");
  // One box serves all the lanes: 2.55 wide, from rail to rail.
  AddBox(failLine, kFailLine, 2 * lane::kHalfSpan);
  failLine.Add<AutoDestroyNote>()->songManager = match.songManager;
}

}  // namespace qv::Tessaline
