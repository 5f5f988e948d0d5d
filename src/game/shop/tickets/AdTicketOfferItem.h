#pragma once

#include <string>

#include "engine/ui/NodeSpec.h"
#include "game/services/purchases/Seller.h"

namespace qv {

class Button;
class Label;
struct IAPAdTicketData;

/// The card on which screens with rewarded ads sell one pack of ad tickets, in the menu and in a match alike.
class AdTicketOfferItem : public Seller<> {
 public:
  Ref<Label> txtPrice;
  Ref<Label> txtAdTicket;
  Ref<Button> btnBuy;

  void OnEnable() override;

  /// `id` is a row of `ConfigIAP::lsAdTicketDatas`; every carrier passes `ConfigDefault::indexAdTicketPopup`.
  void OnSetup(int id);
  void OnItemClicked();
  /// Since the last set-up.
  bool GetBoughtSuccess() const { return isBoughtSuccess; }

 private:
  void OnPurchaseSucceeded(const std::string& productID) override;
  void OnPurchaseFailed(const std::string& productID) override;
  void FlyTickets();

  const IAPAdTicketData* iapItemData = nullptr;
  bool isBoughtSuccess = false;
};

inline constexpr float kAdTicketOfferHeight = 150;

/// A strip as wide as its parent, of at least 760 units: `Embed(AdTicketOfferView).Into(ui.shopAdTicketItem)`.
NodeSpec AdTicketOfferView(AdTicketOfferItem& item);

}  // namespace qv
