#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/editor/TapToStartGameplay.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/SkillData.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kSwipeShowSeconds = 0.5714286f;
constexpr float kStageColorDelay = 0.4f;
constexpr float kRecolorDelay = 0.2f;
constexpr float kRecolorSeconds = 0.2f;
constexpr float kWidenSeconds = 0.25f;

std::vector<SpriteRenderer*> LightsOf(const Node& show) { return show.GetAllInChildren<SpriteRenderer>(true); }

void LightUp(Node& show, Color color) {
  for (SpriteRenderer* light : LightsOf(show)) light->color = color;
  show.SetActive(false);
  show.SetActive(true);
}

void Recolor(const Node& show, Color color) {
  for (SpriteRenderer* light : LightsOf(show)) {
    TweenProperty(
        light, [light] { return light->color; }, [light](Color now) { light->color = now; }, color, kRecolorSeconds);
  }
}

/// This is asked for at every note, and mostly changes nothing.
void ScaleAlong(const GameController::Nodes& nodes, int axis, float factor) {
  for (Node* node : nodes) {
    KillTweens(node);
    Vec3 scale = node->LocalScale();
    if (std::exchange(scale[axis], factor) != factor) TweenScale(node, scale, kWidenSeconds);
  }
}

}  // namespace

void GameController::MovePerfectBar(float x) { transPerfect->SetLocalPosition({x, 0, 0}); }

void GameController::OnAccuracyScore(const AccuracyScoreData& accuracy) {
  const float factor = accuracy.isScaleUp ? 1 + accuracy.percentBonus / 100 : 1;
  ScaleAlong(lsTransPerfects, 1, factor);
  ScaleAlong(lsTransNoteAreas, 0, factor);
}

void GameController::OnNoteInTrack(const Tessaline::NoteInTrackData& report) {
  const auto isTap = [](const Tessaline::Note* note) { return note && note->action == NoteAction::Tap; };
  if (isTap(prevNote.note) && isTap(report.note)) {
    if (prevNote.indexTrack == report.indexTrack)
      convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::DoubleNote);
    if (prevNote.note->noteTime == report.note->noteTime) {
      convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::DoubleTap);
    }
  }
  prevNote = report;
}

void GameController::ShowAnimStartSong() { StartRoutine(PlayStartShow()); }

Routine GameController::PlayStartShow() {
  LightUp(*goAnimStartSong, songManager->currentNodeColor.colorNode);
  co_await Seconds(kShowSeconds);
  goAnimStartSong->SetActive(false);
  PlayAnimationCharacter();
  convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::StartSong);
  StartRoutine(PlaySkillsTeamA());
  StartRoutine(PlaySkillsTeamB());
}

void GameController::ShowAnimEndStage() {
  if (Stats().currentStage <= Tessaline::StatsSystem::MaxStage) StartRoutine(PlayStageEndShow());
}

Routine GameController::PlayStageEndShow() {
  const int completedStage = Stats().currentStage - 1;
  PlaySound(static_cast<SoundIndex>(static_cast<int>(SoundIndex::EndNote_1) + completedStage - 1));
  LightUp(*goAnimEndStage, songManager->currentNodeColor.colorNode);
  co_await Seconds(kStageColorDelay);
  if (songManager->lsColorRanges.empty()) songManager->SetNextNodeColor();
  Recolor(*goAnimEndStage, songManager->currentNodeColor.colorNode);
  convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::EndStage);
  co_await Seconds(kShowSeconds - kStageColorDelay);
  goAnimEndStage->SetActive(false);
}

void GameController::ShowAnimEndSong() { StartRoutine(PlaySongEndShow()); }

Routine GameController::PlaySongEndShow() {
  for (const SoundIndex sound : {SoundIndex::SongCompleted, SoundIndex::EndSong, SoundIndex::EndNote_5})
    PlaySound(sound);
  convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::EndSong);
  LightUp(*goAnimEndSong, kWhite);
  co_await Seconds(kRecolorDelay);
  for (SpriteRenderer* light : LightsOf(*goAnimEndSong)) {
    light->color = songManager->currentNodeColor.colorNode;
    songManager->SetNewNodeColor();
  }
  co_await Seconds(kShowSeconds - kRecolorDelay);
  goAnimEndSong->SetActive(false);
}

void GameController::ShowAnimSwipe() { StartRoutine(PlaySwipeShow()); }

Routine GameController::PlaySwipeShow() {
  LightUp(*goAnimSwipe, songManager->currentNodeColor.colorNode);
  co_await Seconds(kRecolorDelay);
  Recolor(*goAnimSwipe, songManager->currentNodeColor.colorNode);
  co_await Seconds(kSwipeShowSeconds - kRecolorDelay);
  goAnimSwipe->SetActive(false);
}

void GameController::ShowTouchParticle() { GameManager::Instance()->gameUlti->ShowTouchParticle(); }

void GameController::EnableTapToStars(bool isEnable) {
  EnableTapToStart(isEnable);
  if (isEnable) EnableCharactersAnimatorGameplay(true);
}

void GameController::EnableTapToStart(bool isEnable) {
  for (Node* hint : lsGoTapToStars) hint->SetActive(isEnable);
}

void GameController::OnTapToStartDown(int lane) {
  for (Node* hint : lsGoTapToStars) hint->Get<TapToStartGameplay>()->OnTapToStartDown(lane);
}

void GameController::OnTapToStartUp(int lane) {
  for (Node* hint : lsGoTapToStars) hint->Get<TapToStartGameplay>()->OnTapToStartUp(lane);
}

}  // namespace qv
