#pragma once

#include <string>

#include "engine/ui/NodeSpec.h"
#include "game/services/purchases/Seller.h"

namespace qv {

class Button;
class Image;
class Label;
struct IAPItemData;

/// The shop's card for one gem pack, which pays double the first time.
class IAPItem : public Seller<> {
 public:
  Ref<Label> txtPrice, txtGem;
  Ref<Image> imgIcon;
  Ref<Button> btnBuy;
  Ref<Node> goX2;

  /// `id` is a row of `ConfigIAP::lsIAPItemDatas`.
  void OnSetupIAPItem(int id);
  void OnItemClicked();

 private:
  void OnPurchaseSucceeded(const std::string& productID) override;
  void OnPurchaseFailed(const std::string& productID) override;
  void PushEventCloud() const;
  /// "gem_1" for row 0.
  std::string ReportedName() const;

  const IAPItemData* iapItemData = nullptr;
  int indexIAP = 0;
};

NodeSpec GemPackView(IAPItem& item);

/// Grants a gem pack bought in an earlier run, as its card would; false for any other product.
bool RestoreGemPack(const std::string& productID);

}  // namespace qv
