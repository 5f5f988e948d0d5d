#pragma once

#include "game/shop/offers/BaseOfferIconItem.h"

// The kinds of icon, which differ in the popup that they open.

namespace qv {

struct UIOfferMegaSaleParam;
struct UIOfferStarterPackParam;

class TrailOfferIconItem : public BaseOfferIconItem {
 public:
  TrailOfferIconItem() : BaseOfferIconItem(OfferType::Trail) {}
  void OnIconClicked() override;
};

class HeadStartOfferIconItem : public BaseOfferIconItem {
 public:
  HeadStartOfferIconItem() : BaseOfferIconItem(OfferType::HeadStart) {}
  void OnIconClicked() override;
};

class MegaSaleIconItem : public BaseOfferIconItem {
 public:
  MegaSaleIconItem() : BaseOfferIconItem(OfferType::MegaSale) {}
  void OnIconClicked() override;
};

class StarterPackIconItem : public BaseOfferIconItem {
 public:
  StarterPackIconItem() : BaseOfferIconItem(OfferType::StarterPack) {}
  void OnIconClicked() override;
};

class SpecialOfferIconItem : public BaseOfferIconItem {
 public:
  SpecialOfferIconItem() : BaseOfferIconItem(OfferType::SpecialOffer) {}
  void OnIconClicked() override;
};

class FutureCardItemIcon : public BaseOfferIconItem {
 public:
  FutureCardItemIcon() : BaseOfferIconItem(OfferType::FutureCard) {}
  void OnIconClicked() override;
};

/// These add the offer's product and items to the record, and open nothing for an offer that is gone.
void OpenMegaSale(UIOfferMegaSaleParam param);
void OpenStarterPack(UIOfferStarterPackParam param);

}  // namespace qv
