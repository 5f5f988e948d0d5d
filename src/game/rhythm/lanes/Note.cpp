/*
 * Carries a note from its creation through the judgement zones to its miss and back to the pool.
 * Contacts keep the list of overlapped zones, from which BestZone reads the grade, and leaving the
 * last one ungraded leads through PassLastZone to MissUntouched. The flags in `progress` make each
 * outcome count once, and only ResetForPool clears them here. A length has to be set before the
 * note is enabled, since OnEnable lays out the hold from it.
 */
#include "game/rhythm/lanes/Note.h"

#include "engine/contacts/Collider.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/rhythm/LessonSteps.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/judgement/TrackCombo.h"
#include "game/rhythm/lanes/LaneLayout.h"
#include "game/rhythm/lanes/NoteTextureManager.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv::Tessaline {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr Color kPassedHoldTint = Color::Hex(0x9a90c0, 0.45f);

}  // namespace

using Vesper_Loom::TrackCombo;

// Switched off in the setup callback, so that the caller can set the song manager and the length
// before OnEnable reads them.
Note* Note::Create(std::string_view prefab, Node* parent) {
  if (!Templates::Has(prefab)) return nullptr;
  return Templates::Instantiate(prefab, parent, [](Node& node) { node.SetActive(false); })->Get<Note>();
}

void Note::Destroy() {
  SetActive(false);
  LeaveLane();
  GetNode()->Destroy();
}

void Note::Awake() {
  if (meshRenderer) defaultScale = meshRenderer->GetNode()->LocalScale();
  Listen(this, ObserverNameEvent::CHANGE_COLOR_NOTE, &Note::SetTextureMaterial);
}

void Note::OnEnable() {
  lsFingerIds.clear();
  isUpdateStage = false;
  isMoving = true;
  EnablePressedSpriteNote(false);
  if (applyNoteLenghtTarget) LayOutHold();
  if (songManager && !EndsStage()) NoteTextureManager::ApplyTexture(meshRenderer, songManager->textureNode);
}

// Can be called again without effect on the track, because the track is dropped after the first
// call.
void Note::LeaveLane() {
  StopHold();
  if (parentTrack) parentTrack->ForgetNote(*this);
  parentTrack = nullptr;
}

// Undoes what one use changed. The finger list and `isUpdateStage` are not touched here but in
// OnEnable.
void Note::ResetForPool() {
  LeaveLane();
  inUse = inInteraction = isAutoPlay = false;
  isMoving = true;
  spawnNumber = -1;
  progress = {};
  lsTrackCombos.clear();
  Tint(kWhite);
  if (meshRenderer) meshRenderer->GetNode()->SetLocalScale(defaultScale);
  ResetNoteLength();
  EnableCollider(true);
  SetTextureMaterial();
}

void Note::SetTextureMaterial() {
  const bool isFinalStage = songManager && songManager->statsSystem->currentStage == StatsSystem::MaxStage;
  for (Node* effect : lsVFXStage5) effect->SetActive(isFinalStage);
}

void Note::Tint(Color color) {
  if (meshRenderer) meshRenderer->color = color;
  if (applyNoteLenghtTarget) applyNoteLenghtTarget->color = color;
}

void Note::EnableCollider(bool isEnable) { m_collider->SetEnabled(isEnable); }

void Note::EnablePressedSpriteNote(bool isEnable) {
  if (pressedSpriteRenderer) pressedSpriteRenderer->SetActive(isEnable);
}

void Note::SetDefaultSpriteNote() {
  if (pressedSpriteRenderer) pressedSpriteRenderer->sprite = defaultSprite;
}

void Note::DisableMeshRendererNote() {
  if (meshRenderer) meshRenderer->SetEnabled(false);
}

// Only z changes, to 1; x and y are tweened to the values they already have.
void Note::SetAnimWhenPressed() { TweenScale(GetNode(), Vec3(Vec2(GetNode()->LocalScale()), 1), kPressSeconds); }

std::optional<TrackComboIndex> Note::BestZone() const {
  std::optional<TrackComboIndex> best;
  // An empty optional is less than one with a value, so the first zone always replaces it. After
  // that the larger index wins, which relies on better grades having larger values.
  for (const TrackCombo* zone : lsTrackCombos) best = std::max(best, std::optional(zone->indexTrackCombo));
  return best;
}

bool Note::IsPast(const Collider& zone) const {
  // In the zone's own space notes travel towards smaller x.
  return zone.GetNode()->ToLocal(GetNode()->Position()).x < zone.center.x;
}

void Note::OnContactEnter(Collider& other) {
  TrackCombo* zone = other.GetNode()->Get<TrackCombo>();
  // A hold being held stands still while it shrinks, so its contacts no longer say anything about
  // its grade.
  if (!zone || IsHeldInPlace() || Contains(lsTrackCombos, zone)) return;
  lsTrackCombos.emplace_back(zone);
  Tint(kWhite);
}

void Note::OnContactStay(Collider& other) {
  if (songManager->isTutorial && Contains(other.GetNode()->name, lane::kLessonZone)) WaitForLessonTouch(other);
}

void Note::WaitForLessonTouch(const Collider& zone) {
  Notify(ObserverNameEvent::UPDATE_TEXT_TUTORIAL, TextStepTutorialIndex::TapNow);
  Notify(ObserverNameEvent::CAN_TOUCH, true);
  // A hold that is already pressed needs no further tap, so it does not stop the song.
  const bool waits = action == NoteAction::Tap || (action == NoteAction::LongPress && !inInteraction);
  // A slow frame can carry the note through the zone and out of reach. Then the fail line brings it back.
  const Vec3 head = GetNode()->Position();
  const bool isStillThere = glm::distance(zone.ClosestPoint(head), head) <= lane::kHeadLength;
  if (waits && isStillThere && !CurrentSave().firstTap && !songManager->songPaused) songManager->PauseSong();
}

void Note::OnContactLeave(Collider& other) {
  TrackCombo* zone = other.GetNode()->Get<TrackCombo>();
  if (!zone || IsHeldInPlace()) return;
  RemoveFirst(lsTrackCombos, zone);
  // Another zone may still grade the note. A paused song or a lesson must not cost the player the
  // combo.
  if (!lsTrackCombos.empty() || songManager->songPaused || songManager->isTutorial) return;
  // A contact can also end on the near side, as when the note is moved back up the lane, and that
  // is no miss.
  if (progress.isGraded || !IsPast(other)) return;
  // A press that came in before this frame may have met it inside a zone.
  if (parentTrack && parentTrack->noteArea && parentTrack->noteArea->HoldsBack(*this, true)) return;
  PassLastZone();
}

void Note::PassLastZone() {
  // The exchange sets the flag and returns its old value, so a second call stops here and the
  // combo is broken once.
  if (progress.isGraded || std::exchange(progress.hasBrokenCombo, true)) return;
  IsHold() ? Tint(kPassedHoldTint) : MissUntouched();
  songManager->comboSystem->BreakCombo();
}

void Note::MissUntouched() {
  if (std::exchange(progress.isGraded, true)) return;
  songManager->comboSystem->AddCombo(false, TrackComboIndex::Miss, 0);
  songManager->match->performanceTracker.AddResult(this, NoteResult::Miss);
  // Comes after the result is recorded, since the tracker is given the note itself.
  songManager->trackManager->RemoveNote(*this);
  if (action == NoteAction::End || action == NoteAction::EndLong) songManager->statsSystem->UpdateStageGame(false);
}

}  // namespace qv::Tessaline
