/*
 * Works out the talent scores of the player's and the bot's decks, splits a song's notes into hit
 * grades for the bot, and turns a score into a rank. Both talent scores go through OpenSlots and
 * TalentOf; only the player's cards receive level-ups in between. A card's place in the deck
 * decides its bonuses, so the slot order must survive each step.
 */
#include <algorithm>
#include <map>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/data/DeckRoles.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/data/tables/ConfigStreak.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

// For 100 notes the shares give 5 perfect and 10 great, then 51 cool out of the remaining 85,
// which leaves 34 misses.
constexpr float kBotPerfectShare = 0.05f;
constexpr float kBotGreatShare = 0.1f;
/// Of the notes that are neither.
constexpr float kBotCoolShare = 0.6f;

// Points into the character table, so a deck must not outlive the loaded table.
struct DeckCard {
  const CardCharacterData* card;
  int levelUps;
};

float Bonus(int slot) { return 1 + ConfigDefault::Instance()->lsBonusTalents.at(slot); }

float SlotTalent(const DeckCard& member, int slot) {
  const CardCharacterData& card = *member.card;
  float vocal = card.vocal;
  float visual = card.visual;
  float dance = card.dance;
  // Each step adds its own upgrade amount, so three level-ups add the amounts for steps 0, 1 and 2
  // to the base stats.
  for (int step = 0; step < member.levelUps; ++step) {
    vocal += card.VocalUpgrade(step);
    visual += card.VisualUpgrade(step);
    dance += card.DanceUpgrade(step);
  }
  // A stat is raised only in the slot of its own role. With a bonus of 0.2, the vocal slot counts
  // vocal 1.2 times and the other two stats once.
  const auto weight = [slot](int role) { return slot == role ? Bonus(role) : 1; };
  return weight(kVocalSlot) * vocal + weight(kVisualSlot) * visual + weight(kDanceSlot) * dance;
}

float WholeBandBonus(const std::vector<DeckCard>& deck) {
  std::map<std::string_view, int> members;
  for (const DeckCard& member : deck) ++members[member.card->bandID];
  float total = 0;
  for (const auto& [bandId, count] : members) {
    const BandData& band = ConfigBandData::Instance()->GetBandDataByID(bandId);
    // A band pays its bonus only when the deck holds as many of its cards as it has characters:
    // three out of four add nothing.
    if (count == Count(band.lsCharacterIds)) total += band.percentBonus;
  }
  return total;
}

int TalentOf(const std::vector<DeckCard>& deck) {
  float sum = 0;
  for (int slot = 0; slot < Count(deck); ++slot) {
    // The leader's bonus goes to the other cards of the leader's band, not to the leader. The
    // index check comes first because the deck may be too short to have a leader.
    const bool followsLeader =
        slot != kLeaderSlot && HasIndex(deck, kLeaderSlot) && deck[slot].card->bandID == deck[kLeaderSlot].card->bandID;
    sum += SlotTalent(deck[slot], slot) * (followsLeader ? Bonus(kLeaderSlot) : 1);
  }
  // Bonuses of several whole bands are added before they multiply, so 0.1 and 0.2 give a factor of
  // 1.3. Rounding happens once, at the end, so that fractions of single cards are not lost.
  return RoundToInt(sum * (1 + WholeBandBonus(deck)));
}

/// The cards in the open slots, at their base stats.
std::vector<DeckCard> OpenSlots(const std::vector<std::string>& cardIds) {
  std::vector<DeckCard> deck;
  // Cards beyond the unlocked count are ignored. Taking them from the front keeps a card's index
  // equal to its slot.
  for (int slot = 0; slot < std::min(Count(cardIds), CurrentSave().numberCardUnlock); ++slot) {
    deck.push_back({&ConfigCharacterData::Instance()->GetCardCharacterDataById(cardIds[slot]), 0});
  }
  return deck;
}

int LevelUpsOf(const std::string& cardId) {
  const auto owned = FindRecord(CurrentSave().dictCharacterUnlockedDatas, cardId);
  if (!owned) return 0;
  const RarityData& rarity = ConfigRarity::Instance()->GetRarityDataByID(owned->rarity);
  // The level is held within the rarity's range first. With a range of 10 to 20, a level of 25
  // gives 10 level-ups and a level of 5 gives none.
  return std::clamp(owned->level, rarity.startLevel, rarity.maxLevel) - rarity.startLevel;
}

}  // namespace

int GameUlti::GetTalentScore() {
  const GameSave& save = CurrentSave();
  if (!HasIndex(save.lsDeckIds, save.idDeck)) return 0;
  std::vector<DeckCard> deck = OpenSlots(Split(save.lsDeckIds[save.idDeck], '-'));
  for (DeckCard& member : deck) member.levelUps = LevelUpsOf(member.card->cardID);
  return TalentOf(deck);
}

int GameUlti::GetTalentScoreBot() {
  return CurrentSave().numberCardUnlock > kLeaderSlot ? TalentOf(OpenSlots(CurrentSave().lsDeckTeamB)) : 0;
}

std::vector<int> GameUlti::CalculateNoteDistribution(int totalNotes) {
  Log::Info("totalNotes: {}", totalNotes);
  const int perfect = RoundToInt(static_cast<float>(totalNotes) * kBotPerfectShare);
  const int great = RoundToInt(static_cast<float>(totalNotes) * kBotGreatShare);
  const int cool = RoundToInt(static_cast<float>(totalNotes - perfect - great) * kBotCoolShare);
  // Misses take whatever the rounding leaves, so the four counts add up to the total.
  const int miss = totalNotes - perfect - great - cool;
  Log::Info("Perfect: {}, Great: {}, Cool: {}, Miss: {}", perfect, great, cool, miss);
  Log::Info("Total Notes: {} (Expected: {})", perfect + great + cool + miss, totalNotes);
  // The grades run from worst to best, and callers read them by position.
  return {miss, cool, great, perfect};
}

int GameUlti::GetIndexRank(int score) {
  const ConfigStreakData& rules = ConfigStreak::Instance()->GetConfigStreakBySongType(SongType::Normal);
  int rank = 0;
  // The bar at index 0 is not tested, since rank 0 is the starting value. With bars 0, 0.5 and 0.8
  // and a maximum of 1000, a score of 850 passes two and gives rank 2.
  for (int mark = 1; mark < Count(rules.lsPercentStreakBars); ++mark) {
    if (static_cast<float>(score) >= rules.lsPercentStreakBars[mark] * static_cast<float>(rules.maxScore)) ++rank;
  }
  return rank;
}

}  // namespace qv
