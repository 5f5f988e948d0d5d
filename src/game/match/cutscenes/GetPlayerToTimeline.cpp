/*
 * Completes a written timeline with what is known only when the cutscene is shown: the dancers on
 * the stage, a dance for those without acts, and the music. OnEnable adds clips and bindings to
 * the timeline it shares with the director, and OnDisable takes the clips out again. Tracks are
 * recognised by kind and name, so the constants in the class must match what the Storyboard
 * writes. Meanwhile the dancers' own shadows are swapped for the cutscene's, until RestoreShadows
 * swaps them back.
 */
#include "game/match/cutscenes/GetPlayerToTimeline.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/motion/PlayableDirector.h"
#include "game/data/save/GameSave.h"
#include "game/match/conductor/GameController.h"

namespace qv {
namespace {

constexpr double kDanceEase = 0.2;
constexpr double kMusicFade = 0.5;

// A battle's places hold the cutscene shadow beside the dancer. Counted as a dancer, it would take
// a track and shift every later binding by one.
bool IsCharacter(const Node& child) {
  return child.name != "Player1" && child.name != "Player3" && child.name != GetPlayerToTimeline::kCutsceneShadow;
}

bool Is(const TimelineTrack& track, TrackKind kind, std::string_view name) {
  return track.kind == kind && track.name == name;
}

void ShowShadow(const Node* character, bool isShown) {
  if (Node* shadow = character ? character->Find("ellipse") : nullptr) shadow->SetActive(isShown);
}

void Show(const GetPlayerToTimeline::Nodes& nodes, bool isShown) {
  for (Node* node : nodes) node->SetActive(isShown);
}

}  // namespace

// The order matters. The stage is spawned before dancers are looked for, the music is added before
// GetChildPlayer rebuilds the graph, and TurnOffSkill walks the list that GetChildPlayer fills.
void GetPlayerToTimeline::OnEnable() {
  GameController& match = *GameController::Instance();
  match.SpawnStage();
  numberUsed.clear();
  playableDirector = GetNode()->Get<PlayableDirector>();
  AddBackGroundMusic();
  GetChildPlayer(match.isPVP ? listPlayerParentPvP : listPlayerParentPvE);
  TurnOffSkill();
  StartRoutine(TurnOnShadow());
  TurnOnShadowCutscene();
}

void GetPlayerToTimeline::OnDisable() {
  // The timeline is cleared before the conductor is asked for, so this happens even when the
  // conductor is gone.
  DestroyAnimationClipSpanwned();
  DeleteBackgroundMusic();
  // The conductor goes first when the scene is left.
  GameController* match = GameController::Instance();
  if (!match) return;
  match->DestroyStage();
  match->backgroundCutscene->SetActive(false);
}

void GetPlayerToTimeline::JumpToEnd() {
  // An intro can be skipped before it is shown.
  if (!IsActiveAndEnabled()) return;
  // The director is looked up in OnEnable, so the check above must come first. Evaluate applies
  // the new time at once, and the shadows are restored without waiting for TurnOnShadow, which may
  // repeat it harmlessly.
  playableDirector->SetTime(Duration());
  playableDirector->Evaluate();
  RestoreShadows();
}

void GetPlayerToTimeline::AddBackGroundMusic() {
  // Clears the track first, so there is never more than one piece on it. With music off or no
  // pieces to pick from, it stays empty.
  DeleteBackgroundMusic();
  if (backgroundMusic.empty() || !CurrentSave().MusicOn) return;
  const TimelineClip music{.start = startAudio,
                           .duration = durationAudioClip,
                           .audio = Random::Shared().Pick(backgroundMusic),
                           .easeOut = kMusicFade};
  for (TimelineTrack& track : timeline->tracks) {
    if (Is(track, TrackKind::Audio, kMusicTrack)) track.clips.push_back(music);
  }
}

void GetPlayerToTimeline::GetChildPlayer(const Nodes& parents) {
  for (const Node* place : parents) {
    for (Node* child : place->Children()) {
      if (!IsCharacter(*child)) continue;
      listPlayerChild.emplace_back(child);
      ShowShadow(child, false);
    }
  }
  // Pairs the nth dancer track with the nth dancer and passes over the other tracks. With two
  // dancers a side in a battle, the first four dancer tracks get A0, B0, A1 and B1. The loop ends
  // when either tracks or dancers run out, and further tracks are not bound here.
  for (int index = 0, bound = 0; index < Count(timeline->tracks) && bound < Count(listPlayerChild); ++index) {
    TimelineTrack& track = timeline->tracks[index];
    const bool dancesFreely = Is(track, TrackKind::Animation, kCharacterTrack);
    if (!dancesFreely && !Is(track, TrackKind::Animation, kLeadTrack)) continue;
    if (dancesFreely && !listAnim.empty()) AddAnimToAnimationTrack(track);
    playableDirector->SetBinding(index, listPlayerChild[bound++]);
  }
  // Comes last, once clips and bindings are in place.
  playableDirector->RebuildGraph();
}

void GetPlayerToTimeline::AddAnimToAnimationTrack(TimelineTrack& track) {
  // Draws without repeats until every dance is used, then starts a new round: with three dances,
  // the fourth track begins again. Without this reset the loop below would never end. The caller
  // makes sure that listAnim is not empty.
  if (numberUsed.size() == listAnim.size()) numberUsed.clear();
  int index = 0;
  do {
    index = Random::Shared().Range(0, Count(listAnim));
  } while (Contains(numberUsed, index));
  numberUsed.push_back(index);
  track.clips.push_back(
      {.start = timeStartClip, .duration = timeDurationClip, .animation = listAnim[index], .easeOut = kDanceEase});
}

void GetPlayerToTimeline::TurnOffSkill() {
  if (!checkTurnOffSkill) return;
  for (const Node* character : listPlayerChild) {
    if (!character) continue;
    for (Node* child : character->Children()) {
      if (child->tag == "Skill") child->SetActive(false);
    }
  }
}

Routine GetPlayerToTimeline::TurnOnShadow() {
  if (!checkTurnOnShadow) co_return;
  co_await Seconds(timeTurnOnShadowAndSkill);
  RestoreShadows();
}

void GetPlayerToTimeline::RestoreShadows() {
  TurnOffShadowCutscene();
  for (const Node* character : listPlayerChild) ShowShadow(character, true);
}

void GetPlayerToTimeline::TurnOnShadowCutscene() {
  const bool isPVP = GameController::Instance()->isPVP;
  Show(lsShadowCutsceneTeam_1, !isPVP);
  Show(lsShadowCutsceneTeam_2, isPVP);
  Show(lsShadowCutsceneTeam_3, isPVP);
}

void GetPlayerToTimeline::TurnOffShadowCutscene() {
  for (const Nodes* team : {&lsShadowCutsceneTeam_1, &lsShadowCutsceneTeam_2, &lsShadowCutsceneTeam_3}) {
    Show(*team, false);
  }
}

void GetPlayerToTimeline::DestroyAnimationClipSpanwned() {
  for (TimelineTrack& track : timeline->tracks) {
    if (!Is(track, TrackKind::Animation, kCharacterTrack)) continue;
    // Only free dancers' tracks are touched, so an act written on a lead track stays even if its
    // clip is also in listAnim.
    std::erase_if(track.clips, [this](const TimelineClip& clip) { return Contains(listAnim, clip.animation); });
  }
}

void GetPlayerToTimeline::DeleteBackgroundMusic() {
  for (TimelineTrack& track : timeline->tracks) {
    if (Is(track, TrackKind::Audio, kMusicTrack)) track.clips.clear();
  }
}

}  // namespace qv
