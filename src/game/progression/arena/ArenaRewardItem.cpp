/*
 * Shows one arena reward and pays it out once. OnSetup takes in the data and picks the card or the
 * item cell, and UpdateProgressArena draws the reward's stretch of road. A claim is first marked
 * in the save, then paid, then saved and shown on the claimed screen. The mark is the trophy
 * threshold alone, so no two rewards may share one.
 */
#include "game/progression/arena/ArenaRewardItem.h"

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/progression/arena/TrophyRoad.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

/// Of an id such as "CardRare".
std::optional<CharacterRarity> RandomCardRarity(std::string_view idItem) {
  // "CardRare" leaves "Rare" to be parsed; an id without the prefix, such as "Gem", gives no
  // rarity.
  constexpr std::string_view kPrefix = "Card";
  return idItem.starts_with(kPrefix) ? ParseEnum<CharacterRarity>(idItem.substr(kPrefix.size())) : std::nullopt;
}

void SaveAndShow(UIClaimedParam reward) {
  // Comes after the claim mark and the payout, so that one save holds both.
  GameSaveManager::Save();
  reward.uiIndexShow = UIIndex::UIArenaList;
  Screens()->ShowUI(UIIndex::UIClaimed, std::move(reward));
}

}  // namespace

void ArenaRewardItem::OnSetup(ArenaRewardItemData reward) {
  data = std::move(reward);
  slotCardClaimedItem->SetActive(data.isCard);
  cardItemClaimed->SetActive(!data.isCard);
  if (data.isCard) {
    slotCardClaimedItem->OnSetupCardClaimedItem(data.idItem, data.number, false);
  } else {
    cardItemClaimed->OnSetup(data.idItem, data.number);
  }
  txtTrophyUnlock->SetText(std::to_string(data.trophyUnlock));
  goCheck->SetActive(data.isClaimed);
  goClaim->SetActive(CurrentSave().trophy >= data.trophyUnlock && !data.isClaimed);
}

void ArenaRewardItem::UpdateProgressArena(int trophy) {
  road->ShowProgress(data.trophyPrevReward, data.trophyUnlock, trophy);
  // Both ends are left out: on a stretch from 200 to 250 the marker shows from 201 to 249.
  road->ShowMarker(data.trophyPrevReward < trophy && trophy < data.trophyUnlock);
}

void ArenaRewardItem::OnClaimedClicked() {
  LogPlayerEvent(AnalyticNameEvent::arena_claim, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()},
                                                  {AnalyticNameParameter::trophy_claim, data.trophyUnlock}});
  goCheck->SetActive(true);
  goClaim->SetActive(false);
  std::vector<int>& claimed = CurrentSave().lsRewardArenaClaimed;
  // A repeated click stops here, before anything is paid.
  if (Contains(claimed, data.trophyUnlock)) return;
  claimed.push_back(data.trophyUnlock);

  if (data.isCard) return ClaimedCard(data.idItem);
  // The card is drawn at the moment of claiming; until then the reward's id names a rarity, not a
  // card.
  if (const auto rarity = RandomCardRarity(data.idItem)) {
    ClaimedCard(ConfigCharacterData::Instance()->GetRandomCardCharacterByRarity(*rarity).cardID);
  } else {
    ClaimItem();
  }
  Notify(ObserverNameEvent::UPDATE_ARENA_REWARD);
}

void ArenaRewardItem::ClaimedCard(const std::string& cardID) const {
  CurrentSave().SaveCardGame(CatalogueCard(cardID), CatalogueRarity(cardID), data.number);
  Notify(ObserverNameEvent::UPGRADE_CARD_CHARACTER, cardID);
  SaveAndShow({.lsIdCardCharacters = {cardID}, .lsValueCardCharacters = {data.number}});
}

void ArenaRewardItem::ClaimItem() const {
  // An id other than exactly "Gem" is paid in coins.
  data.idItem == "Gem" ? CurrentSave().AddGem(data.number) : CurrentSave().AddCoin(data.number);
  SaveAndShow({.lsIdCardItems = {data.idItem}, .lsValueCardItems = {data.number}});
}

}  // namespace qv
