/*
 * Gives each catalogue card a pooled cell in the owned or the missing grid, and edits the chosen
 * deck in the save. On opening, the cells are spawned, then sorting gives them their ids, and then
 * the tutorial looks one up by id. A deck change starts from chooseDeckCard or chooseCardItem;
 * both overloads of OnChangeCharacterID end in PutCardInSlot, which saves, redraws and disarms.
 * OnDisable hands the cells back, so the next opening fills the grids afresh.
 */
#include "game/cards/collection/UICardCollection.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/CardEvents.h"
#include "game/cards/UpgradeTutorial.h"
#include "game/cards/cells/DeckLineUpItem.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/collection/CardOrder.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/Decks.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr double kLayoutFreezeDelay = 0.3;

}  // namespace

void UICardCollection::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_TEAM_LINE_UP, &UICardCollection::UpdateTeamLineUpCallback);
  Listen(this, ObserverNameEvent::LEVEL_UP_CARD, &UICardCollection::UpdateTalentScore);
  Listen(this, ObserverNameEvent::RESET_CHOOSE_CARD, &UICardCollection::ResetChooseCard);
}

void UICardCollection::OnInit() {
  // FillGrids takes one cell per catalogue record, so the pool is warmed with that many.
  PoolManager::Instance()->WarmPool(goTemplateSlotCardLibrary, Count(ConfigCharacterData::Instance()->records),
                                    ObjectPoolContainerType::UI);
  for (int deck = 0; deck < Count(deckLineUpItems); ++deck) deckLineUpItems[deck]->OnSetup(deck);
}

void UICardCollection::OnSetUp(const UIParamRef&) {
  const GameSave& save = CurrentSave();
  txtCardFound->SetText(fmt::format("Cards found<br>{:02}/{}", save.lsCharacterUnlockedDatas.size(),
                                    ConfigCharacterData::Instance()->records.size()));
  deckLineUpItems.at(save.idDeck)->OnValueToggleChanged(true);
  ShowDeckInSlots(slotCardGameItems, save.idDeck);
  FillGrids();
  // Sorting moves on to the next order, which is the one to open with.
  sortingCardIndex = SortingCardIndex::Arena;
  OnSortClicked();
  // FoundCell matches the ids that sorting has just handed to the cells, so this cannot come
  // before OnSortClicked.
  PrepareTutorial();
  AnnounceNewCards();
  UpdateTalentScore();
  // Closing and reopening within the delay would otherwise let the earlier call freeze the grids
  // before the new cells are laid out.
  CancelCalls(this);
  CallAfter(kLayoutFreezeDelay, {this, &UICardCollection::DisableLayoutGroup});
}

void UICardCollection::OnDisable() {
  // Find may give null, in which case there is no pool to return the cells to and just the lists
  // are cleared.
  if (PoolManager* pools = PoolManager::Find()) {
    pools->ReleasePoolType(ObjectPoolContainerType::UI, PoolTemplate(goTemplateSlotCardLibrary));
  }
  // The lists must not outlive the release: FillGrids appends to them, and would leave old cells
  // in front of the new ones.
  slotFoundCardLibraryItems.clear();
  slotNotFoundCardLibraryItems.clear();
  lsCardNotFounds.clear();
}

void UICardCollection::FillGrids() {
  // The previous opening ended with DisableLayoutGroup, so the layouts have to be switched on
  // again to place the new cells.
  for (LayoutGroup* grid : gridLayoutGroups) grid->SetEnabled(true);
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) {
    const bool isOwned = OwnedCard(card.cardID) != nullptr;
    Cells& cells = isOwned ? slotFoundCardLibraryItems : slotNotFoundCardLibraryItems;
    cells.emplace_back(PoolManager::Instance()->SpawnCell(goTemplateSlotCardLibrary,
                                                          isOwned ? transContentFound : transContentNotFound));
    // This keeps a pointer into the catalogue's records, so they must not be moved or reloaded
    // while the screen is filled.
    if (!isOwned) lsCardNotFounds.push_back(&card);
  }
  transTextNotFound->SetActive(!lsCardNotFounds.empty());
}

void UICardCollection::OnSortClicked() {
  // The chosen cell is about to show another card.
  ResetChooseCard();
  sortingCardIndex = sortingCardIndex == SortingCardIndex::Arena ? SortingCardIndex::Rarity : SortingCardIndex::Arena;
  txtRarity->SetText(fmt::format("By {}", EnumName(sortingCardIndex)));

  std::vector<SortableCard> found, notFound;
  for (const auto& owned : CurrentSave().lsCharacterUnlockedDatas) {
    // An owned id that the catalogue does not know is left out, because FillGrids made cells for
    // catalogue cards alone. Letting it through would push another card off the end of the grid.
    if (CatalogueCard(owned->idCard).cardID == owned->idCard)
      found.push_back({owned->idCard, owned->rarity, owned->idArena});
  }
  for (const CardCharacterData* card : lsCardNotFounds) {
    notFound.push_back({card->cardID, ConfigCharacterData::GetRarity(card->rarity), card->arenaID});
  }
  ShowSorted(slotFoundCardLibraryItems, std::move(found));
  ShowSorted(slotNotFoundCardLibraryItems, std::move(notFound));
}

// The grid shows the sorted list backwards, so the rarest and the latest come first.
void UICardCollection::ShowSorted(const Cells& cells, std::vector<SortableCard> cards) {
  const std::vector<std::string> ids = SortCards(std::move(cards), sortingCardIndex == SortingCardIndex::Arena);
  // The shorter list ends the loop, so a mismatch between cards and cells leaves the rest
  // untouched.
  for (int index = 0; index < std::min(Count(ids), Count(cells)); ++index) {
    SlotCardLibraryItem& cell = *cells[index];
    cell.OnSetup(ids[index], this);
    cell.ResetChooseCard();
    cell.UpdateNewCard();
    cell.GetNode()->name = ids[index];
    // Moving each cell to the front turns ids a, b, c into the order c, b, a. The cells are walked
    // in the same order at every sort, so they end in the same places and just their cards change.
    // That is why sorting still works once the layouts are off.
    cell.GetNode()->SetAsFirstSibling();
  }
}

// Searches the owned grid alone, so a card still to be found gives null.
SlotCardLibraryItem* UICardCollection::FoundCell(const std::string& idCard) const {
  for (SlotCardLibraryItem* cell : slotFoundCardLibraryItems) {
    if (cell->idCard == idCard) return cell;
  }
  return nullptr;
}

void UICardCollection::PrepareTutorial() {
  SlotCardLibraryItem* cell = FoundCell(ConfigDefault::Instance()->CharacterIDTutorial);
  if (!cell) return;
  PointTutorialAtCell(*cell);
  // The jump is made at once, and just when the tutorial is due and the card can really be
  // upgraded.
  if (CurrentSave().isShowTutorialUpgradeCard && cell->CanUpgradeLevel()) BringIntoView(*cell, /*atOnce=*/true);
}

void UICardCollection::AnnounceNewCards() {
  GameSave& save = CurrentSave();
  // While the upgrade tutorial is due the flag stays set, so the news waits for a later opening.
  if (!save.isEnableNewCard || save.isShowTutorialUpgradeCard) return;
  // The flag is spent even if the remote settings have the news switched off, so enabling it later
  // does not bring up this announcement.
  save.isEnableNewCard = false;
  const ConfigNewCard& news = RemoteConfigManager::configNewCard;
  if (news.isEnable) Manager()->ShowUI(UIIndex::UINewCard, UINewCardParam{.lsIDCards = Split(news.cardIDs, ',')});
}

void UICardCollection::OnTalentInfoClicked() {
  // A chosen card would lie over the popup.
  ResetChooseCard();
  Manager()->ShowUI(UIIndex::UITalentInfo);
}

void UICardCollection::UpdateTeamLineUpCallback(int idDeck) {
  ShowDeckInSlots(slotCardGameItems, idDeck);
  for (Animator* animator : lsCardAnimators) animator->SetTrigger(kBounceTrigger);
  ResetChooseCard();
  UpdateTalentScore();
}

void UICardCollection::UpdateTalentScore() {
  const int talent = GameUlti::GetTalentScore();
  RecordTalent(talent);
  txtTalent->SetText(std::to_string(talent));
  txtBonus->SetText(TalentBonusText(talent));
}

// The lists of change buttons, slots and animators run in parallel, one entry per deck slot.
// Arming swaps which button of a slot takes the tap: its own goes off as the change button goes
// on. After disarming, a slot that is not open has neither enabled.
void UICardCollection::EnableChangeDeckButtons(bool isEnable) {
  for (int slot = 0; slot < Count(lsBtnChangeDecks); ++slot) {
    lsBtnChangeDecks[slot]->SetEnabled(isEnable);
    slotCardGameItems[slot]->GetNode()->Get<Button>()->SetEnabled(!isEnable && IsDeckSlotOpen(slot));
    lsCardAnimators[slot]->SetBool(kShakingFlag, isEnable);
  }
  goFade->SetActive(isEnable);
  goPrompt->SetActive(isEnable);
  // The wording depends on chooseDeckCard, so a slot has to be stored there before the change is
  // armed.
  txtPrompt->SetText(chooseDeckCard ? "Tap a card or another slot" : "Tap a slot for this card");
  for (SlotCardLibraryItem* cell : slotFoundCardLibraryItems) {
    // Cards already in the deck are greyed while a change is armed; disarming passes false for
    // every cell and so clears them.
    cell->EnableGrayScale(isEnable && IsInChosenDeck(cell->idCard));
  }
}

// Disarms the slots, then lets the chosen cell and slot drop their own highlight, and forgets them
// last because they are needed for that. It also works with nothing chosen, so callers need not
// check.
void UICardCollection::ResetChooseCard() {
  EnableChangeDeckButtons(false);
  if (chooseCardItem) chooseCardItem->ResetChooseCard();
  if (chooseDeckCard) chooseDeckCard->EnableSelectedCard(false);
  chooseCardItem = nullptr;
  chooseDeckCard = nullptr;
}

void UICardCollection::SetChooseCardSlot(const std::string& idCard) {
  // An id without an owned cell leaves the earlier choice as it was.
  if (SlotCardLibraryItem* cell = FoundCell(idCard)) chooseCardItem = cell;
}

void UICardCollection::OnChangeCharacterID(int slot) {
  // A chosen slot takes precedence over a chosen grid card: its card is the one sent to the tapped
  // slot.
  if (chooseDeckCard) return PutCardInSlot(slot, chooseDeckCard->idCard);
  if (chooseCardItem) PutCardInSlot(slot, chooseCardItem->idCard);
}

void UICardCollection::OnChangeCharacterID(const std::string& idChar) {
  // The slot number is the chosen slot's place in slotCardGameItems, so this overload relies on
  // chooseDeckCard being set.
  PutCardInSlot(IndexOf(slotCardGameItems, chooseDeckCard.Get()), idChar);
}

void UICardCollection::PutCardInSlot(int slot, std::string idCard) {
  // A slot that is not open ends the change here, with the choice still armed and nothing saved.
  if (!IsDeckSlotOpen(slot)) return;
  GameSave& save = CurrentSave();
  const std::vector<std::string> deck = DeckCards(save.idDeck);
  LogCardSwitch(deck.at(slot), idCard);
  // A deck is saved as one string of ids joined by "-", such as "a-b-c", so an id must not contain
  // that character.
  save.lsDeckIds[save.idDeck] = Join(WithCardInSlot(deck, slot, idCard), "-");
  GameSaveManager::Save();

  PlaySound(SoundIndex::SwitchCard);
  // The slots are redrawn from the save, so this has to follow the write above.
  ShowDeckInSlots(slotCardGameItems, save.idDeck);
  lsCardAnimators[slot]->SetTrigger(kBounceTrigger);
  ResetChooseCard();
  UpdateTalentScore();
}

void UICardCollection::DisableLayoutGroup() {
  // Pending layout work is finished first; a grid switched off before that would leave its cells
  // in stale places.
  layout::Flush();
  for (LayoutGroup* grid : gridLayoutGroups) grid->SetEnabled(false);
}

}  // namespace qv
