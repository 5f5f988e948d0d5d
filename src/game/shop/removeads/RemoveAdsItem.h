#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/services/purchases/Seller.h"

namespace qv {

class Image;
class Label;
struct IAPRemoveAds;

/// One product that ends the ad breaks, with the reward that comes with it.
class RemoveAdsItem : public Seller<> {
 public:
  /// A line for each part of the reward, which shows only for coins and tickets.
  std::vector<Ref<Node>> lsGoRewards;
  std::vector<Ref<Image>> lsImgRewards;
  std::vector<Ref<Label>> lsTxtRewards;
  Ref<Label> txtPrice;

  void OnSetup(const IAPRemoveAds& entry);
  void OnRemoveAdsClicked();

 private:
  void OnPurchaseSucceeded(const std::string& itemID) override;
  void OnPurchaseFailed(const std::string& /*itemID*/) override {}

  std::string productID;
  std::string dataReward;
};

/// Sets the save's flag, reports the sale and refreshes the buttons that offered it. The caller saves.
void GrantRemoveAds(const std::string& productID);
/// Grants the removal of ads bought in an earlier run, with the popup entry's reward; false for any other product.
bool RestoreRemoveAds(const std::string& productID);

}  // namespace qv
