/*
 * Passes events of a match on to the systems that handle them: note effects go to the effect
 * converter, and the bot's hits to combo and stats. A song's effects are set up by name in
 * OnSetupGameplay, before notes ask for them.
 */
#include "game/rhythm/MatchHost.h"

#include "engine/render/Particles.h"
#include "game/data/tables/ConfigBot.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "game/rhythm/scoring/Streaks.h"

namespace qv::Tessaline {

void MatchHost::OnSetupGameplay(const std::string& nameSong) {
  convertEffectFromJson->OnConvertOnConvertJsonJson(nameSong);
  convertEffectFromJson->GetTemplateAnimationBeat(nameSong);
}

void MatchHost::ScoreForBot(const Note& note, TrackComboIndex grade) const {
  // Once the match is being quit, the bot gains neither points nor combo.
  if (forceQuitGame) return;
  // A note worth 2 at a streak level of 3 gives 6 points.
  const double points = note.score * songManager->streaks->CurLevelStreakBot();
  songManager->comboSystem->AddComboBot(AddsToCombo(grade), grade, points);
  if (note.action != NoteAction::End || IsSimpleBot()) return;
  // An end note that was hit counts without asking the config; a missed one counts only if
  // HaveScoreEndNote allows it.
  if (grade != TrackComboIndex::Miss || ConfigBot::Instance()->HaveScoreEndNote()) {
    songManager->statsSystem->AddScoreEndNotebot();
  }
}

void MatchHost::PlayVFXEndNote(Node* transNote) { convertEffectFromJson->CheckAndUseEndNoteVFX(*transNote); }

void MatchHost::PlayVFXHoldNote(Node* transNote) {
  convertEffectFromJson->CheckAndUseHoldNoteVFX(*transNote);
  convertEffectFromJson->PlayAnimationNote(ActionAnimationBeat::HoldNote);
}

void MatchHost::PlayVFXCoinNote(Node* transNote) { convertEffectFromJson->ShowCoinNoteVFX(*transNote); }

void MatchHost::DisableHoldNoteVFX() { convertEffectFromJson->DisableHoldNoteVFX(); }

void MatchHost::EnableVFXGameplay(bool isEnable) {
  for (Particles* line : lsVFXLines) {
    // Lines already in the wanted state are left alone, so a repeated call does not start them
    // again.
    if (isEnable == line->emitter.IsEmitting()) continue;
    isEnable ? line->Play() : line->Stop();
  }
}

}  // namespace qv::Tessaline
