#pragma once

#include <string>

#include "engine/ui/NodeSpec.h"
#include "game/services/purchases/Seller.h"

namespace qv {

class Button;
class Image;
class Label;
struct IAPAdTicketData;

/// The shop's card for one pack of ad tickets. The first card gives the day's free tickets before it sells any.
class ShopAdTicketItem : public Seller<> {
 public:
  Ref<Label> txtPrice, txtAdTicket, txtTicket;
  Ref<Image> imgIcon;
  Ref<Button> btnBuy;
  Ref<Node> goBtnFree;

  /// `id` is a row of `ConfigIAP::lsAdTicketDatas`.
  void OnSetup(int id);
  /// A tap on the card does what its button does.
  void OnCardClicked();
  void OnItemClicked();
  void OnFreeClicked();

 private:
  void OnPurchaseSucceeded(const std::string& productID) override;
  void OnPurchaseFailed(const std::string& productID) override;
  void Grant(int tickets);
  /// "ticket_1" for row 0.
  std::string ReportedName() const;

  const IAPAdTicketData* iapItemData = nullptr;
  int indexIAP = 0;
};

NodeSpec TicketPackView(ShopAdTicketItem& item);

/// Grants an ad-ticket pack bought in an earlier run; false for any other product.
bool RestoreTicketPack(const std::string& productID);

}  // namespace qv
