/*
 * Turns reward texts into changes of the save and, on request, a popup that lists what was given.
 * `ClaimReward` parses each text, `Grant` applies it by kind, and the results gather in one
 * `UIClaimedParam` for the popup. Texts that cannot be parsed and amounts of 0 are passed over.
 */
#include <memory>

#include "game/data/Reward.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {
namespace {

void GrantCard(GameSave& save, const CardCharacterData& card, int amount, UIClaimedParam& granted) {
  // The card's own rarity, since a draw from an empty pool falls back to a card of another.
  save.SaveCardGame(card, ConfigCharacterData::GetRarity(card.rarity), amount);
  // Id and amount share a position in two lists, so neither may be added without the other.
  granted.lsIdCardCharacters.push_back(card.cardID);
  granted.lsValueCardCharacters.push_back(amount);
}

// The card cases return, as `GrantCard` has listed them already; the cases that break are listed
// as items after the switch.
void Grant(GameSave& save, const Reward& reward, UIClaimedParam& granted) {
  const ConfigCharacterData& cards = *ConfigCharacterData::Instance();
  switch (reward.Kind()) {
    case RewardKind::Unknown:
      return;
    case RewardKind::RandomCard:
      return GrantCard(save, cards.GetRandomCardCharacterByRarity(*reward.Rarity()), reward.amount, granted);
    case RewardKind::Card:
      return GrantCard(save, cards.GetCardCharacterDataById(reward.id), reward.amount, granted);
    case RewardKind::Coin:
      save.AddCoin(reward.amount);
      break;
    case RewardKind::Gem:
      save.AddGem(reward.amount);
      break;
    case RewardKind::Pack:
      save.UpdatePackData(*reward.PackIndex(), reward.amount);
      break;
    case RewardKind::AdTicket:
      save.AddAdTicket(reward.amount);
      break;
  }
  granted.lsIdCardItems.push_back(reward.id);
  granted.lsValueCardItems.push_back(reward.amount);
}

}  // namespace

void GameSave::ClaimReward(const std::vector<std::string>& datas, bool isEnableTopBar, bool isShowUIClaim,
                           Action callback) {
  const auto granted = std::make_shared<UIClaimedParam>();
  for (const std::string& text : datas) {
    const std::optional<Reward> reward = ParseReward(text);
    if (reward && reward->amount != 0) Grant(*this, *reward, *granted);
  }
  // The rewards are in the save by now. `callback` travels with the popup, so without one it is
  // not called.
  if (!isShowUIClaim) return;
  granted->isShowBarControl = isEnableTopBar;
  granted->callback = std::move(callback);
  Screens()->ShowUI(UIIndex::UIClaimed, granted);
}

}  // namespace qv
