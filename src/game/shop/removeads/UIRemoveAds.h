#pragma once

#include <vector>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class RemoveAdsItem;

/// Sells the products of the remote value "config_iap_remove_ads".
class UIRemoveAds : public BaseUI {
 public:
  std::vector<Ref<RemoveAdsItem>> lsRemoveAdsItems;

  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
};

NodeSpec RemoveAdsView(UIRemoveAds& ui);

}  // namespace qv
