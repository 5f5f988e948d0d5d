#pragma once

#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
class ScrollView;
class SlotCardGameItem;
struct CardCharacterData;

/// The cards of one band, and how many of them the player owns.
class UIBandInfo : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  /// The rarest first; equal ones keep their order.
  static std::vector<std::string> GetListIDCardByRarity(std::vector<const CardCharacterData*> records);

  Ref<Image> imgBand;
  Ref<Label> txtBand, txtCardFound, txtBandBonus;
  Ref<Node> transContent;
  Ref<SlotCardGameItem> goTemplateSlotCardGame;
  Ref<ScrollView> scrollRect;

 private:
  void ShowCards(const std::vector<std::string>& ids);

  std::vector<Ref<SlotCardGameItem>> lsCardListItems;
};

NodeSpec BandInfoView(UIBandInfo& ui);

}  // namespace qv
