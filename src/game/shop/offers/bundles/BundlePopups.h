#pragma once

#include <vector>

#include "game/data/save/SaveRecords.h"
#include "game/shop/offers/OfferPopup.h"

namespace qv {

class Image;
class NodeSpec;

/// Sells a fixed list of items.
class BundlePopup : public PaidOfferPopup {
 public:
  /// Hidden, and cloned into `transContent`.
  Ref<Node> goTemplateCard, goTemplateItem;
  Ref<Node> transContent;
  /// The dancer on the cover.
  Ref<Image> imgCover;

 protected:
  /// The first card among the items steps onto the cover.
  void ShowItems(const std::vector<SaleItemData>& items, float cellScale);

 private:
  void ClaimReward() override;
  void Dismiss() override { Release(); }

  std::vector<SaleItemData> lsItemSaleDatas;
};

class UIOfferMegaSale : public BundlePopup {
 public:
  void OnSetUp(const UIParamRef& param) override;

  Ref<Image> imgBG;

 private:
  OfferEvents Events() const override;

  int indexMegaSale = 0;
};

class UIOfferStarterPack : public BundlePopup {
 public:
  void OnSetUp(const UIParamRef& param) override;

 private:
  OfferEvents Events() const override;
};

NodeSpec MegaSaleView(UIOfferMegaSale& ui);
NodeSpec StarterPackView(UIOfferStarterPack& ui);

}  // namespace qv
