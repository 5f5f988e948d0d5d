#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/rules/Decks.h"
#include "game/cast/Characters.h"
#include "game/cast/Dances.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigStage.h"
#include "game/match/conductor/GameController.h"
#include "game/match/skills/SkillController.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageLayout.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"

namespace qv {
namespace {

/// A team that is not full has room to stand larger.
constexpr float kSmallTeamScale = 1.2f;

std::vector<std::string> OpenSlots(std::vector<std::string> deck, const GameController::Nodes& places) {
  deck.resize(std::clamp(CurrentSave().numberCardUnlock, 0, std::min(Count(deck), Count(places))));
  return deck;
}

GameController::Nodes BothTeams(const GameController& match) {
  GameController::Nodes places = match.lsTransCharactersTeamA;
  places.insert(places.end(), match.lsTransCharactersTeamB.begin(), match.lsTransCharactersTeamB.end());
  return places;
}

void Record(const GameController::Nodes& places, std::vector<Vec3>& positions, std::vector<Vec3>& scales) {
  positions.clear();
  scales.clear();
  for (const Node* place : places) {
    positions.push_back(place->LocalPosition());
    scales.push_back(place->LocalScale());
  }
}

void Restore(const GameController::Nodes& places, const std::vector<Vec3>& positions, const std::vector<Vec3>& scales) {
  for (int index = 0; index < Count(places); ++index) {
    places[index]->SetLocalPosition(positions[index]);
    places[index]->SetLocalScale(scales[index]);
    places[index]->SetLocalEuler(stage::kFacingAudience);
  }
}

void Turn(const GameController::Nodes& places, const std::vector<PositionCharacter>& poses) {
  for (int index = 0; index < Count(places); ++index) places[index]->SetLocalEuler(poses[index].rotation);
}

}  // namespace

std::vector<std::string> GameController::CardsOfTeamA() const {
  return OpenSlots(DeckCards(CurrentSave().idDeck), isPVP ? lsTransCharactersTeamA : lsTransCharacters);
}

std::vector<std::string> GameController::CardsOfTeamB() const {
  return isPVP ? OpenSlots(lsDeckTeamB, lsTransCharactersTeamB) : std::vector<std::string>();
}

void GameController::RecordPlaces() {
  Record(lsTransCharacters, lsPosPVECharacters, lsScalePVECharacters);
  Record(BothTeams(*this), lsPosPVPCharacters, lsScalePVPCharacters);
}

void GameController::LoadCharacterIngame() {
  ClearStage();
  for (int slot = 0; const std::string& idCard : CardsOfTeamA())
    AddDancer(idCard, lsTransCharacters[slot++]->Child(0), 1);
}

void GameController::LoadCharacterPVP() {
  ClearStage();
  const float scale = CurrentSave().numberCardUnlock < kDeckSlots ? kSmallTeamScale : 1;
  for (int slot = 0; const std::string& idCard : CardsOfTeamA())
    AddDancer(idCard, lsTransCharactersTeamA[slot++], scale);
  for (int slot = 0; const std::string& idCard : CardsOfTeamB())
    AddDancer(idCard, lsTransCharactersTeamB[slot++], scale);
}

void GameController::ClearStage() {
  spriteStage->sprite = Sprite::Find(ConfigStage::Instance()->GetStageDataByArenaID(CurrentSave().arenaID).spriteStage);
  for (Animator* dancer : lsAnimatorCharacters) dancer->GetNode()->Destroy();
  lsAnimatorCharacters.clear();
}

void GameController::AddDancer(const std::string& idCard, Node* parent, float scale) {
  Node& dancer = *CreateCharacter(idCard, parent);
  dancer.SetLayerRecursively(parent->layer);
  dancer.SetLocalScale(scale);
  dancer.Add<CharacterSkill>();
  lsAnimatorCharacters.emplace_back(dancer.Get<Animator>());
}

void GameController::PlayAnimationCharacter() {
  const AnimatorControllerPtr songsOwn = DancerController(songManager->defaultSong->characterAnimator);
  for (Animator* dancer : lsAnimatorCharacters) {
    dancer->SetController(songsOwn ? songsOwn : animatorDefaultCharacter);
    dancer->SetTrigger(DancerTrigger::kDance);
  }
}

void GameController::KeepToSong() {
  // The song clock stands at 0 through the lead-in.
  if (!songManager->songHasStarted || songManager->songPosition <= 0) return;
  metronome->beatsPerMinute = static_cast<float>(songManager->currentSongItem->bpm);
  // On the beat as it will be when the frame is seen, as the lanes are.
  metronome->beat = songManager->trackManager->placedAt / songManager->secPerBeat;
  for (Animator* dancer : lsAnimatorCharacters) dancer->KeepToBeat(metronome->beatsPerMinute, metronome->beat);
}

void GameController::EnableCharactersAnimatorGameplay(bool isEnable) {
  for (Animator* dancer : lsAnimatorCharacters) dancer->SetActive(isEnable);
}

void GameController::SetSpeedAnimators(float speed) {
  for (Animator* dancer : lsAnimatorCharacters) dancer->speed = speed;
}

void GameController::ResetPositionCharacters() {
  Restore(lsTransCharacters, lsPosPVECharacters, lsScalePVECharacters);
  Restore(BothTeams(*this), lsPosPVPCharacters, lsScalePVPCharacters);
}

void GameController::SetPositionSkipCutscene() {
  Turn(lsTransCharactersTeamA, lsPositionCharacterTeamA);
  Turn(lsTransCharactersTeamB, lsPositionChracterTeamB);
  for (int index = 0; Node * place : BothTeams(*this)) place->SetLocalPosition(lsPosPVPCharacters[index++]);
  for (Animator* dancer : lsAnimatorCharacters) {
    dancer->GetNode()->SetLocalPosition({0, 0, 0});
    dancer->GetNode()->SetLocalEuler({0, 0, 0});
  }
}

}  // namespace qv
