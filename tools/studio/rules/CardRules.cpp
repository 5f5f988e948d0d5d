/*
 * Checks the cards, the tables that describe them, and the rarities, skills, bands and bonuses
 * that they draw on. Several links are tested from both ends: a card must be listed by its band
 * and its arena, and a band or a picture must name an existing card. The checks share nothing but
 * the Audit and do not stop one another, so their order affects just the order of the findings.
 */
#include <algorithm>
#include <set>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/Pieces.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/Lookup.h"
#include "studio/rules/Audit.h"
#include "studio/rules/TableRules.h"

namespace qv::studio {
namespace {

constexpr int kMinCards = 60;
constexpr int kMinCharacters = 16;
constexpr int kMinBandSize = 2;
constexpr int kMaxBandSize = 5;
constexpr int kMinLevelUps = 3;
constexpr int kSkillsInSong = 6;
constexpr int kTalentWeights = 5;
// The last step of the bonus table must reach at least this far.
constexpr double kBeyondAnyDeck = 1e6;
// The length of "Ovy_07" in "Ovy_07_C1".
constexpr std::size_t kCharacterIdLength = 6;

/// The new save, the shop's showcase and the tutorial name these in code.
constexpr std::string_view kNamedCards[] = {"Ovy_07_C1", "Ovy_23_C1", "Ovy_35_C1", "Ovy_13_C1",
                                            "Ovy_25_R1", "Ovy_23_R1", "Ovy_34_SR1"};
// CheckCard refuses a skill that is not listed here, and CheckSkills demands a card and texts for
// each one that is.
constexpr std::string_view kSkills[] = {"Cool_Boost",  "Great_Boost",  "Perfect_Boost",  "Score_Boost",
                                        "Cool_Locker", "Great_Locker", "Accuracy_Score", "Fever_Mode"};

// Reads the third piece of the id: "Ovy_34_SR1" gives "SR1" and so Epic, "Ovy_25_R1" gives Rare,
// and whatever else is left counts as Common. Legendary is never returned, so CheckCard reports a
// card of that rarity.
std::string_view RarityOfId(std::string_view cardID) {
  const std::string_view code = Piece(cardID, '_', 2);
  return code.starts_with("SR") ? "Epic" : code.starts_with('R') ? "Rare" : "Common";
}

void CheckRarities(Audit& audit) {
  using enum CharacterRarity;
  for (const CharacterRarity kind : {Common, Rare, Epic, Legendary}) {
    const std::string_view name = EnumName(kind);
    const auto* rarity = FindBy(audit.ConfigRarity.records, &RarityData::rarityID, name);
    if (!audit.Require(rarity, "ConfigRarity lacks {}", name)) continue;
    // From level 1 to level 5 there are 4 level-ups, so updateMaterial needs 4 prices with hyphens
    // between them.
    const int levelUps = rarity->maxLevel - rarity->startLevel;
    audit.Require(levelUps >= kMinLevelUps && Count(Split(rarity->updateMaterial, '-')) == levelUps,
                  "{} needs {} or more level-ups, each with its price", name, kMinLevelUps);
    // Level-ups count from 0, whatever the start level is.
    for (int level = 0; level < levelUps; ++level) {
      audit.Require(rarity->GetFlagByLevel(level) > 0, "level-up {} of {} costs no copies", level, name);
    }
    audit.Require(kind != Common || rarity->startLevel == 1, "Common must start at level 1");
  }
}

void CheckCard(Audit& audit, const CardCharacterData& card) {
  const std::string& id = card.cardID;
  // For an id shorter than six characters, substr returns the whole id and does not throw.
  audit.Require(card.characterID == id.substr(0, kCharacterIdLength), "{} does not begin with its character", id);
  audit.Require(card.rarity == RarityOfId(id), "the code of {} does not fit {}", id, card.rarity);
  audit.Require(FindBy(audit.ConfigCardGraphic.lsCardGraphicDatas, &CardGraphicData::cardID, id),
                "ConfigCardGraphic lacks {}", id);
  audit.Require(FindBy(audit.ConfigCharacterModel.records, &CharacterModelData::idCard, id),
                "ConfigCharacterModel lacks {}", id);

  // CheckBonuses tests the other direction, that each card in a band's list names that band.
  const auto* band = FindBy(audit.ConfigBandData.lsBandDatas, &BandData::idBand, card.bandID);
  audit.Require(band && Contains(band->lsCharacterIds, id), "band {} lacks {}", card.bandID, id);
  if (const auto* arena = audit.NeedArena(card.arenaID, id)) {
    audit.Require(Contains(Split(arena->characterUnlockData, ','), id), "{} does not unlock {}", card.arenaID, id);
  }

  // This lookup gives a reference and cannot show that a rarity is missing; CheckRarities reports
  // that.
  const auto& rarity = audit.ConfigRarity.GetRarityDataByID(ConfigCharacterData::GetRarity(card.rarity));
  const int levelUps = rarity.maxLevel - rarity.startLevel;
  // The number of entries is tested first. Once this is false, the loop reads no more gains, and
  // the card gets one finding however many levels are wrong.
  bool grows = Count(Split(card.statIncrease, '-')) == levelUps;
  for (int level = 0; level < levelUps; ++level) {
    grows = grows && card.VisualUpgrade(level) > 0 && card.VocalUpgrade(level) > 0 && card.DanceUpgrade(level) > 0;
  }
  audit.Require(grows, "statIncrease of {} needs three gains for each of {} level-ups", id, levelUps);

  audit.Require(std::ranges::count(kSkills, card.SkillID()) > 0, "{} has the unknown skill {}", id, card.SkillID());
  // The skill's length plus the longest delay, in percent of a song. Six turns must fit: 10 + 6 =
  // 16 gives 96 and passes, while 17 gives 102 and fails.
  const float turn = card.PercentDuration() + audit.ConfigAttributeSkill.maxDelaySkill;
  audit.Require(card.PercentDuration() > 0 && turn * kSkillsInSong <= 100,
                "{} skills like that of {} must fit in a song", kSkillsInSong, id);
}

void CheckCatalogue(Audit& audit) {
  const auto& cards = audit.ConfigCharacterData.records;
  const auto characters = Column(cards, &CardCharacterData::characterID);
  audit.Require(Count(cards) >= kMinCards, "there are fewer than {} cards", kMinCards);
  // The set removes repeats, so this counts characters and not cards.
  audit.Require(Count(std::set(characters.begin(), characters.end())) >= kMinCharacters,
                "there are fewer than {} characters", kMinCharacters);
  // The place matters here, not just the presence: the same card further down the table fails.
  audit.Require(FrontOf(cards).cardID == kNamedCards[0], "the first card must be {}", kNamedCards[0]);
  audit.RequireNonePartOfAnother(Column(cards, &CardCharacterData::cardID), "ConfigCharacterData");
  for (const auto& card : cards) CheckCard(audit, card);

  for (const auto id : kNamedCards) audit.NeedCard(id, "the code");
  for (const auto& id : Split(audit.Remote<ConfigNewCard>(Keys::ConfigNewCard).cardIDs, ','))
    audit.NeedCard(id, Keys::ConfigNewCard);
  // CheckCard has seen that each card has a picture. Unique ids, and a card for each picture, make
  // the match one to one.
  const auto pictures = Column(audit.ConfigCardGraphic.lsCardGraphicDatas, &CardGraphicData::cardID);
  audit.RequireDistinct(pictures, "ConfigCardGraphic");
  for (const auto& id : pictures) audit.NeedCard(id, "ConfigCardGraphic");
}

void CheckSkills(Audit& audit) {
  const auto& table = audit.ConfigAttributeSkill;
  for (const auto skill : kSkills) {
    // A skill that no card uses is an error too, so a new skill needs its card along with its
    // texts.
    const auto hasSkill = [skill](const auto& card) { return card.SkillID() == skill; };
    audit.Require(FindFirst(audit.ConfigCharacterData.records, hasSkill), "no card has the skill {}", skill);
    const auto* sale = FindBy(table.lsMegaSaleDescriptionDatas, &MegaSaleDescriptionData::skillID, skill);
    // The pointer is tested before its descriptions are read, so a missing row and an empty text
    // give the same finding.
    audit.Require(FindBy(table.records, &AttribulteSkillData::skillID, skill) && sale && !sale->descriptions.empty(),
                  "ConfigAttributeSkill lacks a text for {}", skill);
  }
}

// Zero passes and 1 does not, so a bonus of 15 percent must be written as 0.15. A value that is
// not a number fails both comparisons and is refused.
bool IsFraction(float value) { return value >= 0 && value < 1; }

void CheckBonuses(Audit& audit) {
  for (const auto& band : audit.ConfigBandData.lsBandDatas) {
    const int size = Count(band.lsCharacterIds);
    audit.Require(size >= kMinBandSize && size <= kMaxBandSize, "band {} has {} cards", band.idBand, size);
    audit.Require(IsFraction(band.percentBonus), "the bonus of band {} must be a fraction", band.idBand);
    for (const auto& id : band.lsCharacterIds) {
      const auto* card = audit.NeedCard(id, "band " + band.idBand);
      // A card that does not exist has been reported by NeedCard and passes here.
      audit.Require(!card || card->bandID == band.idBand, "{} is not of band {}", id, band.idBand);
    }
  }
  const auto& weights = audit.ConfigDefault.lsBonusTalents;
  audit.Require(Count(weights) == kTalentWeights && std::ranges::all_of(weights, IsFraction),
                "lsBonusTalents must be {} fractions", kTalentWeights);
  const auto& powers = audit.ConfigBonusMultiplier.lsBonusMultiplierDatas;
  // Equal neighbours still count as sorted, and so does an empty list, hence the separate test for
  // emptiness. It must stand before back(), which needs an element.
  audit.Require(std::ranges::is_sorted(powers, {}, &BonusMultiplierData::maxBandPower) && !powers.empty() &&
                    powers.back().maxBandPower >= kBeyondAnyDeck,
                "ConfigBonusMultiplier must ascend to an open end");
}

}  // namespace

void CheckCardRules(Audit& audit) {
  CheckRarities(audit);
  CheckCatalogue(audit);
  CheckSkills(audit);
  CheckBonuses(audit);
}

}  // namespace qv::studio
