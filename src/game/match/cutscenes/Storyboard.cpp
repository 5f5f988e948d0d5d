/*
 * Turns spans, acts, shots and captions into tracks of one timeline, under a hidden root that also
 * carries the director and the fitting. The constructor lays down what every cutscene has: an
 * empty music track, the beat, the camera, the caption layer and the curtain. Later calls append
 * tracks, except Shot, which adds clips to the camera's track. Dancer tracks stay unbound until
 * GetPlayerToTimeline finds the dancers at showing time, so their order must agree with its lists
 * of places.
 */
#include "game/match/cutscenes/Storyboard.h"

#include <cmath>

#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/motion/PlayableDirector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cast/Dances.h"
#include "game/data/save/GameSave.h"
#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/GetPlayerToTimeline.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kBeatsPerMinute = 120;
/// Half the picture's width, one unit in front of the camera.
constexpr float kHalfWidth = 0.3f;
constexpr float kCurtainSeconds = 0.3f;
constexpr double kActEase = 0.2;
constexpr float kBarHeight = 170;
/// Under the HUD, whose buttons lie on the bars.
constexpr int kCaptionOrder = -1;

TimelineClip Over(Span span) { return {.start = span.start, .duration = span.end - span.start}; }

// The script gets seconds counted from the clip's start, not from the cutscene's.
TimelineClip Scripted(Span span, std::function<void(Node&, float seconds)> script) {
  TimelineClip clip = Over(span);
  clip.animation = std::make_shared<AnimationClip>(
      AnimationClip{.length = static_cast<float>(clip.duration), .script = std::move(script)});
  return clip;
}

void Aim(Node& node, const Node* subject, const Framing& framing) {
  const float scale = subject ? subject->WorldScale().y : 1;
  const Vec3 focus = (subject ? subject->Position() : Vec3(0)) + framing.focus * scale;
  // The rotation is set first because the next line uses it to step back from the focus. With no
  // angles and a distance of 4, the camera stands 4 units down the z axis and looks along it.
  node.SetLocalEuler(framing.angles);
  node.SetPosition(focus - node.LocalRotation() * Vec3(0, 0, framing.distance * scale));

  Camera& camera = *node.Get<Camera>();
  const Vec2 size = camera.ScreenRect().Size();
  // Fits the vertical angle to the screen's shape so that the picture's width stays the same. A
  // screen of 1080 by 1920 gives 0.3 * 1.78, or about 56 degrees; a square one gives about 33.
  camera.fieldOfView = 2 * Degrees(std::atan(kHalfWidth * size.y / size.x));
}

void DrawCurtain(Node& curtain, float seconds) {
  // Measures from the nearer end: the curtain is black at 0, half clear at 0.15, open from 0.3 to
  // 7.7 and black again at 8.
  const float fromEnds = std::min(seconds, static_cast<float>(Storyboard::kSeconds) - seconds);
  curtain.Get<Image>()->color.a = 1 - Clamp01(fromEnds / kCurtainSeconds);
}

void CountBeats(Node& node, float seconds) {
  stage::Metronome& metronome = *node.GetInParent<stage::Metronome>();
  metronome.beatsPerMinute = kBeatsPerMinute;
  // Takes the beat from the timeline's own time, two beats a second, so the lights keep to it
  // after a jump. The last chord at 7 seconds is beat 14.
  metronome.beat = seconds * kBeatsPerMinute / 60;
}

}  // namespace

Storyboard::Storyboard(GameController& match, std::string name, std::string_view music)
    : match_(match), root_(match.parentCutscene->AddChild(std::move(name))) {
  // Hidden before the fitting is added, so that its OnEnable cannot run with its fields still
  // empty.
  root_->SetActive(false);
  director_ = root_->Add<PlayableDirector>();
  *director_->playableAsset = {.duration = kSeconds, .beatsPerMinute = kBeatsPerMinute};

  fitting_ = root_->Add<GetPlayerToTimeline>();
  // Shared, not copied: tracks appended later, and clips the fitting adds on showing, reach the
  // director too.
  fitting_->timeline = director_->playableAsset;
  fitting_->listAnim = DanceClips();
  fitting_->timeDurationClip = kSeconds;
  fitting_->backgroundMusic = {LoadSound(music)};
  fitting_->durationAudioClip = kSeconds;
  fitting_->checkTurnOffSkill = true;
  // The teams alternate, so that each track finds the same place however many slots are open.
  for (int slot = 0; slot < Count(match.lsTransCharacters); ++slot) {
    // For a solo match the dancers are looked for under the place's first child, in a battle under
    // the place itself. Both team lists must be at least as long as lsTransCharacters.
    fitting_->listPlayerParentPvE.emplace_back(match.lsTransCharacters[slot]->Child(0));
    fitting_->listPlayerParentPvP.push_back(match.lsTransCharactersTeamA[slot]);
    fitting_->listPlayerParentPvP.push_back(match.lsTransCharactersTeamB[slot]);
  }

  AddTrack({GetPlayerToTimeline::kMusicTrack, TrackKind::Audio}, nullptr);
  root_->Add<Animator>();
  AddTrack({"Lights", TrackKind::Animation, {Scripted(kThroughout, CountBeats)}}, root_);
  AddCamera();
  AddCaptionLayer();
}

int Storyboard::AddTrack(TimelineTrack track, Node* binding) {
  std::vector<TimelineTrack>& tracks = director_->playableAsset->tracks;
  tracks.push_back(std::move(track));
  // Bindings go by index, as does cameraTrack_, so tracks may only be appended. Inserting or
  // removing one would shift those after it.
  director_->SetBinding(Count(tracks) - 1, binding);
  return Count(tracks) - 1;
}

void Storyboard::AddCamera() {
  Node& node = Props(kThroughout);
  node.name = "Camera";
  Camera& camera = *node.Add<Camera>();
  camera.layerMask =
      Camera::LayerBit(stage::kLayer) | Camera::LayerBit(stage::kSceneryLayer) | Camera::LayerBit(stage::kPodiumLayer);
  camera.depth = stage::kCutsceneDepth;
  camera.clearColor = palette::kInk;
  node.Add<Animator>();
  cameraTrack_ = AddTrack({"Camera"}, &node);
}

void Storyboard::AddCaptionLayer() {
  Node& canvas = Props(kThroughout);
  canvas.name = "Captions";
  canvas.Add<Canvas>(kCaptionOrder);
  // Captions go into this group, built before the bars and the curtain, so adding one later does
  // not change the order of the canvas's children.
  captions_ = &Group().Stretch().BuildUnder(canvas);
  for (const Vec2& edge : {anchor::kTop, anchor::kBottom}) {
    Solid(palette::kInk).Height(kBarHeight).FillWidth().At(edge).BuildUnder(canvas);
  }
  Node& curtain = Solid(palette::kInk).Stretch().With<Animator>().BuildUnder(canvas);
  AddTrack({"Curtain", TrackKind::Animation, {Scripted(kThroughout, DrawCurtain)}}, &curtain);
}

Node* Storyboard::Leader() const {
  // Read while building. The list must not be empty.
  return (CurrentSave().isPVP ? match_.lsTransCharactersTeamA : match_.lsTransCharacters).front();
}

Node* Storyboard::Rival() const { return match_.lsTransCharactersTeamB.front(); }

void Storyboard::Cast(const TeamActs& team, const TeamActs& rivals) {
  // In a battle the tracks run A0, B0, A1, B1, the same order as listPlayerParentPvP. Changing one
  // without the other would give dancers the wrong acts.
  for (int slot = 0; slot < Count(match_.lsTransCharacters); ++slot) {
    AddRole(team, slot == 0);
    if (CurrentSave().isPVP) AddRole(rivals, slot == 0);
  }
}

void Storyboard::AddRole(const TeamActs& acts, bool isLeader) {
  const std::vector<Act>& own = isLeader ? acts.leader : acts.others;
  // The track's name decides who fills it: without acts it is left empty for a dance by chance,
  // with acts the fitting only binds it.
  TimelineTrack track{own.empty() ? GetPlayerToTimeline::kCharacterTrack : GetPlayerToTimeline::kLeadTrack};
  for (const Act& act : own) {
    TimelineClip& clip = track.clips.emplace_back(Over(act.span));
    clip.animation = DancerClip(act.move);
    clip.easeIn = clip.easeOut = kActEase;
  }
  AddTrack(std::move(track), nullptr);
}

void Storyboard::Shot(Span span, Node* subject, Framing from, Framing to, Ease ease) {
  // Captures the framings by value, as the script outlives this call. The subject's position is
  // read on every run, so the camera follows a subject that moves.
  const auto move = [=, subject = Ref<Node>(subject)](Node& camera, float seconds) {
    const float t = Eased(ease, seconds / static_cast<float>(span.end - span.start));
    Aim(camera, subject,
        {Lerp(from.focus, to.focus, t), Lerp(from.distance, to.distance, t), Lerp(from.angles, to.angles, t)});
  };
  director_->playableAsset->tracks[cameraTrack_].clips.push_back(Scripted(span, move));
}

Node& Storyboard::Props(Span span) {
  Node& props = *root_->AddChild("Props");
  // Hidden until its activation clip starts, so children added by the caller do not start early.
  props.SetActive(false);
  Show(span, props);
  return props;
}

void Storyboard::Caption(Span span, const NodeSpec& caption) {
  // Works on a copy, since Hidden changes the spec and the caller's is const.
  Show(span, NodeSpec(caption).Hidden().BuildUnder(*captions_));
}

// Each call makes its own track, so the spans of different nodes may overlap freely.
void Storyboard::Show(Span span, Node& node) { AddTrack({node.name, TrackKind::Activation, {Over(span)}}, &node); }

}  // namespace qv
