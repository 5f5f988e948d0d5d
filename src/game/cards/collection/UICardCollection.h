#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Pointer.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Animator;
class Button;
class DeckLineUpItem;
class Label;
class LayoutGroup;
class NodeSpec;
class ScrollView;
class SlotCardGameItem;
class SlotCardLibraryItem;
struct CardCharacterData;
struct SortableCard;

/// The Card tab: the chosen deck over a grid of every card. A change of the deck is armed with a card of the grid or
/// with a slot, and completed by a tap on a slot or, from a slot, on a card.
class UICardCollection : public BaseUI {
 public:
  enum class SortingCardIndex { Rarity, Arena, COUNT };
  using Cells = std::vector<Ref<SlotCardLibraryItem>>;

  static constexpr auto kBounceTrigger = "isScale";
  static constexpr auto kShakingFlag = "isShaking";

  void Awake() override;
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnDisable() override;

  void OnSortClicked();
  void OnTalentInfoClicked();
  void UpdateTeamLineUpCallback(int idDeck);
  void UpdateTalentScore();

  /// Arms or disarms the change of the deck.
  void EnableChangeDeckButtons(bool isEnable);
  void ResetChooseCard();
  void SetChooseCardSlot(const std::string& idCard);
  /// Puts what is chosen into that slot.
  void OnChangeCharacterID(int slot);
  /// Puts that card into the chosen slot.
  void OnChangeCharacterID(const std::string& idChar);

  /// Scrolls just far enough to show the whole cell.
  void BringIntoView(const SlotCardLibraryItem& cell, bool atOnce = false);
  void OnScrolled();
  /// The grids no longer change once they are filled, so they stop being laid out.
  void DisableLayoutGroup();

  // Culling and placing the cells by hand, for a grid without a layout.
  void UpdateVisibility();
  static Rect GetWorldRect(Node& node);
  static void EnableGameObject(Node& node, const Rect& viewport);
  static bool IsRectOverlapping(const Rect& a, const Rect& b, float delta);
  void PositionItem(Node& item, int index) const;
  void CalculateContentSize();

  Ref<Label> txtBonus, txtTalent, txtRarity, txtCardFound;
  std::vector<Ref<DeckLineUpItem>> deckLineUpItems;
  std::vector<Ref<SlotCardGameItem>> slotCardGameItems;
  std::vector<Ref<Button>> lsBtnChangeDecks;
  std::vector<Ref<Animator>> lsCardAnimators;
  Ref<Node> transContentFound, transContentNotFound, transTextNotFound;
  std::vector<Ref<LayoutGroup>> gridLayoutGroups;
  Ref<ScrollView> scrollRect;
  Ref<Node> goFade;
  /// Says what to tap while a change is armed.
  Ref<Label> txtPrompt;
  Ref<Node> goPrompt;
  Ref<SlotCardLibraryItem> goTemplateSlotCardLibrary;

  /// The slot and the cell that a change starts from.
  Ref<SlotCardGameItem> chooseDeckCard;
  Ref<SlotCardLibraryItem> chooseCardItem;

 private:
  void FillGrids();
  void ShowSorted(const Cells& cells, std::vector<SortableCard> cards);
  SlotCardLibraryItem* FoundCell(const std::string& idCard) const;
  void PrepareTutorial();
  void AnnounceNewCards();
  void PutCardInSlot(int slot, std::string idCard);

  Cells slotFoundCardLibraryItems, slotNotFoundCardLibraryItems;
  std::vector<const CardCharacterData*> lsCardNotFounds;
  SortingCardIndex sortingCardIndex = SortingCardIndex::Rarity;
};

/// Drops the collection's choice when its grid is dragged.
class ScrollRectHandler : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { uiCardCollection->ResetChooseCard(); }

  Ref<UICardCollection> uiCardCollection;
};

NodeSpec CardCollectionView(UICardCollection& ui);

}  // namespace qv
