#include "drive/Sample.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/screens/CardParams.h"

namespace qv::drive {
namespace {

constexpr auto kRareCard = "Ovy_23_R1";

UIParamRef Detail() {
  CurrentSave().SaveCardGame(CatalogueCard(kRareCard), CharacterRarity::Rare, 20);
  return UICardDetailParam{.idChar = kRareCard, .enableChoose = true};
}

UIParamRef LevelUp() {
  UIParamRef record = Detail();
  LevelUpCard(kRareCard);
  return record;
}

UIParamRef Claimed() {
  CurrentSave().lsFirstUnlockCards.emplace_back("Ovy_17_SR1");
  return UIClaimedParam{.lsIdCardCharacters = {"Ovy_17_SR1", kRareCard, "Ovy_13_C1"},
                        .lsValueCardCharacters = {1, 4, 12},
                        .lsIdCardItems = {"Coin", "Gem"},
                        .lsValueCardItems = {250, 20},
                        .isShowBarControl = true};
}

UIParamRef Band() { return UIBandInfoParam{.idBand = CatalogueCard(kStarterCardId).bandID}; }

UIParamRef NewCards() { return UINewCardParam{.lsIDCards = {"Ovy_34_SR1", "Ovy_35_R1", "Ovy_31_C2"}}; }

const Sample kDetail({UIIndex::UICardDetail, Detail});
const Sample kLevelUp({UIIndex::UILevelUp, LevelUp});
const Sample kClaimed({UIIndex::UIClaimed, Claimed});
const Sample kBand({UIIndex::UIBandInfo, Band});
const Sample kNewCards({UIIndex::UINewCard, NewCards});

}  // namespace
}  // namespace qv::drive
