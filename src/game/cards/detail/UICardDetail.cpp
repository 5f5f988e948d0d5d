/*
 * Fills the card popup from the id in its parameter. OnSetUp joins the catalogue record with the
 * player's own copy, which may be null, and hands both to the helpers that paint the description,
 * level and choose button. ShowLevel also stores the price and the top-level flag, so the popup
 * can recolour the price when the coins change. Choosing passes the card to the visible
 * collection. Upgrading goes through BuyLevelUp and then on to the level-up screen.
 */
#include "game/cards/detail/UICardDetail.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/CardEvents.h"
#include "game/cards/UpgradeTutorial.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/collection/UICardCollection.h"
#include "game/cards/detail/Upgrading.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

constexpr auto spriteBtnChoose = "button_cyan";
constexpr auto spriteBtnGrayscale = "button_grey";

UICardCollection* VisibleCollection() { return Screens()->FindUIVisible<UICardCollection>(UIIndex::UICardCollection); }

}  // namespace

// A change of coins recolours the price without another OnSetUp.
void UICardDetail::Awake() { Listen(this, ObserverNameEvent::UPDATE_COIN, &UICardDetail::UpdateCoinCallback); }

void UICardDetail::OnSetUp(const UIParamRef& param) {
  PlaySound(SoundIndex::PopupOpen);
  PointTutorialAtDetailUpgrade(*btnUpgrade->GetNode());
  EnableMenuBar(false);
  // The popup can also open while the collection is not on screen, and then there is no choice to
  // reset.
  if (UICardCollection* collection = VisibleCollection()) collection->ResetChooseCard();

  // Stored before the helpers run, because ShowChooseButton and ClearNewMark read it. The
  // reference to the id below stays valid as long as this member holds the parameter.
  uiCardDetailParam = param.OrDefault<UICardDetailParam>();
  const std::string& id = uiCardDetailParam->idChar;
  const auto owned = OwnedCard(id);
  LogCardDetails(id);
  slotCardLibraryItem->OnSetup(id);
  ShowDescription(CatalogueCard(id));
  ShowLevel(CatalogueCard(id), owned.get());
  ShowChooseButton();
  // A card the player does not own can be read about, but neither chosen nor upgraded.
  EnableButtonCard(owned != nullptr);
  ClearNewMark();
}

void UICardDetail::ShowDescription(const CardCharacterData& card) {
  const BandData& band = BandOfCard(card.cardID);
  idBand = band.idBand;
  txtBand->SetText(band.nameBand);
  imgBand->SetSprite(band.spriteBand);
  txtName->SetText(card.cardName);
  txtRarity->SetText(card.rarity);
  // The label and its frame take the same rarity colour in one assignment.
  txtRarity->color = imgFrameRarity->color = RarityColor(CatalogueRarity(card.cardID));
  imgSkill->SetSprite(SkillIcon(card));
  txtKillName->SetText(fmt::format("SKILL: <color=#00FF4E>{0} <color=#FFFFFF>", card.skillName));
  txtKillInfo->SetText(SkillText(card));
}

// Without an owned copy this shows the stats of level index 0, with no gains and the upgrade
// button disabled.
void UICardDetail::ShowLevel(const CardCharacterData& card, const CharacterUnlockedData* owned) {
  const NextLevel next = owned ? NextLevelOf(*owned) : NextLevel{};
  // Coins play no part here. A player with enough copies but too little money can still press the
  // button, and BuyLevelUp then offers the shop.
  const bool isUpgrade = owned && next.HasCopies();
  valueCoin = next.coins;
  isMaxLevel = next.isMaxLevel;
  // The number must be written before UpdateStatInfo, which replaces it with "Max Level" at the
  // top level.
  txtGemUpgrade->SetText(std::to_string(valueCoin));
  UpdateStatInfo(isUpgrade);
  UpdateCoinCallback();

  const int levelIndex = owned ? LevelIndex(*owned) : 0;
  const CardStats stats = StatsAt(card, levelIndex);
  const CardStats gains = GainsAt(card, levelIndex);
  // Turns a gain into an empty optional unless an upgrade is due. A stat of 50 with a gain of 6
  // then reads "50" instead of "50 + 6".
  const auto ifDue = [isUpgrade](float gain) { return isUpgrade ? std::optional(gain) : std::nullopt; };
  txtVocal->SetText(StatText(stats.vocal, ifDue(gains.vocal)));
  txtVisual->SetText(StatText(stats.visual, ifDue(gains.visual)));
  txtDance->SetText(StatText(stats.dance, ifDue(gains.dance)));
}

// A card opened from a deck slot reads "Switch" and is enabled even though it is in the deck.
// Otherwise a card in the chosen deck reads "In use" and is grey. The rest read "Choose", enabled
// if the caller set enableChoose.
void UICardDetail::ShowChooseButton() {
  const bool isFromSlot = static_cast<bool>(uiCardDetailParam->slotCardGameItem);
  const bool isInUse = IsInChosenDeck(uiCardDetailParam->idChar);
  const bool isEnabled = isFromSlot || (uiCardDetailParam->enableChoose && !isInUse);
  txtChoose->SetText(isFromSlot ? "Switch" : isInUse ? "In use" : "Choose");
  btnChoose->SetEnabled(isEnabled);
  btnChoose->GetNode()->Get<Image>()->SetSprite(isEnabled ? spriteBtnChoose : spriteBtnGrayscale);
}

void UICardDetail::ClearNewMark() {
  std::vector<std::string>& newCards = CurrentSave().lsNewCards;
  const int index = IndexOf(newCards, uiCardDetailParam->idChar);
  // Opening a card that is not new costs no save and sends no event.
  if (index < 0) return;
  newCards.erase(newCards.begin() + index);
  GameSaveManager::Save();
  // Observers get the position the card had before the erase. With new cards a, b, c and b opened,
  // the list is already a, c when they receive 1.
  Notify(ObserverNameEvent::UPDATE_NEW_CARD, index);
}

void UICardDetail::UpdateStatInfo(bool isUpgrade) {
  for (const Ref<Node>& mark : {goVocalUpgrade, goVisualUpgrade, goDanceUpgrade}) mark->SetActive(isUpgrade);
  // The top level overrides the copies, so a maxed card stays disabled whatever isUpgrade says.
  btnUpgrade->interactable = isUpgrade && !isMaxLevel;
  goCoin->SetActive(!isMaxLevel);
  if (isMaxLevel) txtGemUpgrade->SetText("Max Level");
}

void UICardDetail::EnableButtonCard(bool isEnable) { goButtons->SetActive(isEnable); }

void UICardDetail::UpdateCoinCallback() { ColorCoinPrice(*txtGemUpgrade, valueCoin); }

void UICardDetail::OnChooseClicked() {
  UICardCollection* collection = VisibleCollection();
  // With no collection to receive the card, the click does nothing and the popup stays open.
  if (!collection) return;
  EnableMenuBar(true);
  if (SlotCardLibraryItem* cell = uiCardDetailParam->slotCardLibraryItem) {
    collection->chooseCardItem = cell;
    collection->BringIntoView(*cell, /*atOnce=*/true);
    cell->ShowHighLight();
  }
  // Tested apart from the library cell, since the parameter may carry either one or both.
  if (SlotCardGameItem* slot = uiCardDetailParam->slotCardGameItem) {
    collection->chooseDeckCard = slot;
    slot->EnableSelectedCard(true);
  }
  collection->EnableChangeDeckButtons(true);
  Hide();
}

void UICardDetail::OnUpgradeClicked() {
  // On failure the popup stays open, with the shop offer shown if coins were lacking.
  if (!BuyLevelUp(uiCardDetailParam->idChar)) return;
  Hide();
  // The menu bar stays disabled here, because the level-up screen enables it when it closes.
  Manager()->ShowUI(UIIndex::UILevelUp, uiCardDetailParam);
}

void UICardDetail::ShowInfoBandClicked() { Manager()->ShowUI(UIIndex::UIBandInfo, UIBandInfoParam{.idBand = idBand}); }

void UICardDetail::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
}

}  // namespace qv
