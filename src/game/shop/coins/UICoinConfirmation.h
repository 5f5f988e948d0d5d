#pragma once

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
struct ShopCoinItemData;

/// Trades gems for a pack of coins, as often as the player likes.
class UICoinConfirmation : public BaseUI {
 public:
  Ref<Image> imgPack;
  Ref<Label> txtPack, txtGem, txtCoin;
  /// Stand in for the top bar, which is hidden meanwhile.
  Ref<Label> txtGemsHeld, txtCoinsHeld;

  void Awake() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;
  void OnBuyPackClicked();
  void UpdateGemCallback();

 private:
  void ExplainShortage();
  void GoToGemPacks();

  const ShopCoinItemData* shopCoinItemData = nullptr;
};

NodeSpec CoinConfirmationView(UICoinConfirmation& ui);

}  // namespace qv
