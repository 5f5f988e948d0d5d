/*
 * Prepares the card screens: collection, details, level-up, claimed rewards, band and new cards.
 * Where a screen depends on owned cards, its function first changes the current save and then
 * returns the record that the screen opens with.
 */
#include "drive/Sample.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/screens/CardParams.h"
#include "game/menu/bar/BarControl.h"

namespace qv::drive {
namespace {

constexpr auto kRareCard = "Ovy_23_R1";
constexpr auto kToCards = "tap \"Cards\"";
constexpr double kStatsShown = 4.6;

UIParamRef Detail() {
  CurrentSave().SaveCardGame(CatalogueCard(kRareCard), CharacterRarity::Rare, 20);
  return UICardDetailParam{.idChar = kRareCard, .enableChoose = true};
}

UIParamRef LevelUp() {
  // Must come first, as it puts into the save the card that is levelled up next. The level-up
  // screen takes the same record as the detail screen.
  UIParamRef record = Detail();
  LevelUpCard(kRareCard);
  EnableMenuBar(false);
  return record;
}

UIParamRef Claimed() {
  // Only this one of the three cards below is entered as a first unlock.
  CurrentSave().lsFirstUnlockCards.emplace_back("Ovy_17_SR1");
  // Ids and values are matched by position: the first card goes with 1, the second with 4, and
  // "Coin" with 250. Each pair of lists must keep equal lengths.
  return UIClaimedParam{.lsIdCardCharacters = {"Ovy_17_SR1", kRareCard, "Ovy_13_C1"},
                        .lsValueCardCharacters = {1, 4, 12},
                        .lsIdCardItems = {"Coin", "Gem"},
                        .lsValueCardItems = {250, 20},
                        .isShowBarControl = true};
}

UIParamRef Band() { return UIBandInfoParam{.idBand = CatalogueCard(kStarterCardId).bandID}; }

UIParamRef NewCards() { return UINewCardParam{.lsIDCards = {"Ovy_34_SR1", "Ovy_35_R1", "Ovy_31_C2"}}; }

const Sample kCollection({UIIndex::UICardCollection, {}, kToCards});
const Sample kDetail({UIIndex::UICardDetail, Detail, kToCards});
const Sample kLevelUp({UIIndex::UILevelUp, LevelUp, kToCards, kStatsShown});
const Sample kClaimed({UIIndex::UIClaimed, Claimed});
const Sample kBand({UIIndex::UIBandInfo, Band, kToCards});
const Sample kNewCards({UIIndex::UINewCard, NewCards});

}  // namespace
}  // namespace qv::drive
