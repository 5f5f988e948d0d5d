/*
 * Declares the card popup, whose public Refs are bound by CardDetailView and then filled by
 * OnSetUp. The private fields keep what later clicks and coin events need.
 */
#pragma once

#include <memory>
#include <string>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Button;
class Image;
class Label;
class NodeSpec;
class SlotCardLibraryItem;
struct CardCharacterData;
struct CharacterUnlockedData;
struct UICardDetailParam;

/// One card in full, to upgrade or to choose for the deck.
class UICardDetail : public BaseUI {
 public:
  void Awake() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void OnChooseClicked();
  void OnUpgradeClicked();
  void ShowInfoBandClicked();

  /// `isUpgrade`: the copies suffice for another level.
  void UpdateStatInfo(bool isUpgrade);
  // Shows or hides the choose and upgrade buttons together.
  void EnableButtonCard(bool isEnable);
  // Recolours the price from the stored valueCoin, so ShowLevel must have set that first.
  void UpdateCoinCallback();

  Ref<Label> txtName, txtBand, txtKillInfo, txtKillName, txtVocal, txtVisual, txtDance, txtRarity, txtChoose;
  /// It shows coins.
  Ref<Label> txtGemUpgrade;
  Ref<Image> imgBand, imgFrameRarity, imgSkill;
  Ref<Button> btnUpgrade, btnChoose;
  Ref<Node> goVocalUpgrade, goVisualUpgrade, goDanceUpgrade, goCoin, goButtons;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;

 private:
  void ShowDescription(const CardCharacterData& card);
  void ShowLevel(const CardCharacterData& card, const CharacterUnlockedData* owned);
  void ShowChooseButton();
  void ClearNewMark();

  // Kept after OnSetUp because the choose and upgrade clicks still read it.
  std::shared_ptr<UICardDetailParam> uiCardDetailParam;
  // Set by ShowDescription for the click that opens the band popup.
  std::string idBand;
  int valueCoin = 0;
  // Makes UpdateStatInfo hide the coin and show "Max Level" as the price.
  bool isMaxLevel = false;
};

NodeSpec CardDetailView(UICardDetail& ui);

}  // namespace qv
