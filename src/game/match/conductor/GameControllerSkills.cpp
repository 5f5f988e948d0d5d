#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/tables/ConfigAttributeSkill.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/skills/Lineup.h"
#include "game/match/skills/SkillController.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/SkillData.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr float kShortestSkillSeconds = 1;

ComboBoostData BoostOf(const CardCharacterData& card, std::vector<TrackComboIndex> grades) {
  std::vector<float> bonuses(grades.size(), card.PercentBonus());
  return {std::move(grades), std::move(bonuses), card.PercentDuration()};
}

void Announce(decltype(&UIGameplay::ShowSkillPVE) showBanner, const CardCharacterData& card) {
  UIGameplay* hud = UIGameplay::Visible();
  if (!hud) return;
  (hud->*showBanner)(card.cardID, card.skillName, card.SkillID(), static_cast<int>(CatalogueRarity(card.cardID)));
}

Ref<CharacterSkill> LightAura(const Node& dancer, const CardCharacterData& card) {
  CharacterSkill* skill = dancer.GetInChildren<CharacterSkill>(true);
  skill->LoadSkillAura(card.SkillID());
  skill->EnableVFXAura(true);
  return skill;
}

/// The counter belongs to the conductor, which outlives its routines.
Routine CountedDown(const float* noteCount) {
  if (*noteCount > 0) co_await Until([noteCount] { return *noteCount <= 0; });
}

}  // namespace

void GameController::ActiveCardSkill(const CardCharacterData& card) {
  using enum TrackComboIndex;
  PlaySound(SoundIndex::SkillEnable);
  const std::string skillID = card.SkillID();
  if (Contains(skillID, "Cool_Boost")) {
    Notify(ObserverNameEvent::COMBO_BOOST, BoostOf(card, {Cool}));
  } else if (Contains(skillID, "Great_Boost")) {
    Notify(ObserverNameEvent::COMBO_BOOST, BoostOf(card, {Great}));
  } else if (Contains(skillID, "Perfect_Boost")) {
    Notify(ObserverNameEvent::COMBO_BOOST, BoostOf(card, {Perfect}));
  } else if (Contains(skillID, "Score_Boost")) {
    Notify(ObserverNameEvent::COMBO_BOOST, BoostOf(card, {Bad, Cool, Great, Perfect}));
  } else if (Contains(skillID, "Cool_Locker") || Contains(skillID, "Great_Locker")) {
    Notify(ObserverNameEvent::COMBO_LOCKER, ComboLockerData{BoostOf(card, {Cool})});
  } else if (Contains(skillID, "Accuracy_Score")) {
    songManager->UpdateScoreAccuracy(card.PercentDuration(), card.PercentBonus());
  } else if (Contains(skillID, "Fever_Mode")) {
    Notify(ObserverNameEvent::FEVER_MODE, card.PercentDuration());
  }
  Log::Info("ActiveCardSkill: {} - {} - {}", card.cardName, skillID, noteCountSkillTeamA);
}

void GameController::DrawSkillDelay(float& noteCount) const {
  const ConfigAttributeSkill& skills = *ConfigAttributeSkill::Instance();
  noteCount = songManager->GetPercentNoteOfSong(Random::Shared().Range(skills.minDelaySkill, skills.maxDelaySkill));
}

// Each card takes its turn, and then the leader has the finale.

Routine GameController::PlaySkillsTeamA() {
  const std::vector<std::string> cards = CardsOfTeamA();
  if (cards.empty()) co_return;
  Lineup lineup(isPVP ? lsTransCharactersTeamA : lsTransCharacters);
  co_await CountedDown(&noteCountDelaySkillTeamA);

  for (int turn = 0; turn <= Count(cards); ++turn) {
    if (songManager->songPaused) co_await Until([this] { return !songManager->songPaused; });
    const int slot = turn % Count(cards);
    const CardCharacterData& card = CatalogueCard(cards[slot]);
    ActiveCardSkill(card);
    const Ref<CharacterSkill> aura = LightAura(*lsAnimatorCharacters[slot]->GetNode(), card);
    Announce(isPVP ? &UIGameplay::ShowSkillTeamA : &UIGameplay::ShowSkillPVE, card);
    lineup.BringForward(slot);

    co_await RealSeconds(kShortestSkillSeconds);
    co_await CountedDown(&noteCountSkillTeamA);
    if (turn < Count(cards)) {
      DrawSkillDelay(noteCountDelaySkillTeamA);
      co_await CountedDown(&noteCountDelaySkillTeamA);
    }
    aura->EnableVFXAura(false);
  }
}

/// The opponent's skills are only for show.
Routine GameController::PlaySkillsTeamB() {
  const std::vector<std::string> cards = CardsOfTeamB();
  if (cards.empty()) co_return;
  Lineup lineup(lsTransCharactersTeamB);
  co_await CountedDown(&noteCountDelaySkillTeamB);

  for (int turn = 0; turn <= Count(cards); ++turn) {
    const int slot = turn % Count(cards);
    const CardCharacterData& card = CatalogueCard(cards[slot]);
    const Ref<CharacterSkill> aura = LightAura(*lsTransCharactersTeamB[slot], card);
    Announce(&UIGameplay::ShowSkillTeamB, card);
    lineup.BringForward(slot);

    const bool isFinale = turn == Count(cards);
    if (!isFinale) noteCountSkillTeamB = songManager->GetPercentNoteOfSong(card.PercentDuration());
    co_await RealSeconds(kShortestSkillSeconds);
    co_await CountedDown(&noteCountSkillTeamB);
    if (!isFinale) {
      DrawSkillDelay(noteCountDelaySkillTeamB);
      co_await CountedDown(&noteCountDelaySkillTeamB);
    }
    aura->EnableVFXAura(false);
  }
}

}  // namespace qv
