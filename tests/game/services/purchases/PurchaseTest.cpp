/*
 * Payments are driven in two ways: scripts tap through the payment popup as a player would, and
 * direct calls to IAPManager deliver results that no popup would give. The save starts with no
 * gems and a success adds 100, so the gem count tells how many times a payment was granted. The
 * remaining tests watch the popup's waiting text and the product lookups.
 */
#include "../ServicesFixture.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/purchases/Seller.h"
#include "game/shop/waiting/UIPurchase.h"
#include "support/Letters.h"

namespace qv {
namespace {

const std::string kGems = "com.kestrune.quavelo.gem_3";

// The using-declaration makes Buy public here, so tests can call it directly.
struct GemSeller : Seller<> {
  using Seller::Buy;

  void OnPurchaseSucceeded(const std::string& productID) override {
    CurrentSave().AddGem(100);
    LogPurchaseSucceeded("gems", productID);
  }
  void OnPurchaseFailed(const std::string& productID) override { LogPurchaseFailed("gems", productID); }
};

class PurchaseTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Start("set save Gem 0");
    seller = AddSeller();
  }
  // Each call makes a new node with its own seller, which lets a test have two sellers compete for
  // one product.
  static GemSeller* AddSeller() { return Node::Create("Seller")->Add<GemSeller>(); }

  GemSeller* seller = nullptr;
};

TEST_F(PurchaseTest, ACancelGrantsNothingAndSaysSoCalmlyAndAPaymentIsOnDisk) {
  seller->Buy(kGems);
  // A cancel has its own wording, apart from a failure, and sends no vx_iap event, though the fail
  // event below is still logged.
  Play(R"(wait 0.6
          expect text "$4.99"
          tap "Cancel"
          until text "Purchase cancelled" 1
          expect text "You have not been charged."
          expect no text "Purchase failed"
          until no screen UIPurchase 1.1
          expect save Gem 0
          expect no event vx_iap)");
  EXPECT_EQ(Reported("analytics", "shop_buy_iap_fail").at(0)["product_id"], kGems);

  seller->Buy(kGems);
  // The disk is checked while the popup may still be up, right after its success text: the gems
  // must be saved by then, not once it closes.
  Play(R"(wait 0.6
          tap "Buy"
          until text "Purchase complete" 1
          expect disk Gem 100
          until no screen UIPurchase 1.1)");
  EXPECT_EQ(Reported("analytics", "shop_buy_iap").size(), 1u);
  EXPECT_EQ(Reported("attribution", "vx_iap").size(), 1u);
}

TEST_F(PurchaseTest, APaymentIsGrantedOnceToTheSellerThatAskedEvenWhenHidden) {
  IAPManager& hub = *IAPManager::Instance();
  EXPECT_TRUE(seller->Buy(kGems));
  // While the first payment is open, the same seller is refused, and so is another one.
  EXPECT_FALSE(seller->Buy(kGems));
  EXPECT_FALSE(AddSeller()->Buy(kGems));
  // Results for an empty ID, for the ID with an extra "0" and for the ID short of its last
  // character must not match. A comparison by prefix would let some of them grant gems.
  for (const std::string& other : {std::string(), kGems + "0", kGems.substr(0, kGems.size() - 1)}) {
    hub.ItemPurchasedResult(true, other);
  }
  EXPECT_EQ(CurrentSave().Gem, 0);

  // The seller is hidden before the payment goes through and must still get it. The second result
  // for the same product then changes nothing: 100 gems, not 200.
  seller->SetActive(false);
  Play("wait 0.6\n tap \"Buy\"\n wait 0.1");
  hub.ItemPurchasedResult(true, kGems);
  EXPECT_EQ(CurrentSave().Gem, 100);
}

TEST_F(PurchaseTest, TheWaitEndsWithoutASellerAndStartsOverForTheNextPayment) {
  IAPManager& hub = *IAPManager::Instance();
  hub.Purchase("no such product");
  Play("until text \"Purchase failed\" 1\n until no screen UIPurchase 1.1");

  hub.Purchase("no such product");
  Play("wait 0.5");
  // This payment starts half a second into one that would fail within a second. At 2.5 seconds the
  // popup must still be loading, with two dots counted from the new start.
  hub.Purchase("REMOVE_ADS", /*isIAPID=*/false);
  EXPECT_EQ(hub.currentIAPType, IAPType::NonConsumable);
  Play("wait 2.5\n expect text Loading\n expect text \"..\"\n expect text \"Remove Ads\"");
}

TEST_F(PurchaseTest, TheWaitsWordStandsStillAsItsDotsGrow) {
  seller->Buy(kGems);
  // Midway between two beats, once the popup has come in.
  Play("wait 0.5");
  const UIPurchase& popup = *Screens()->FindUIVisible<UIPurchase>(UIIndex::UIPurchase);
  const Vec2 start = InkStart(*popup.txtLoading);
  std::vector<std::string> seen;
  for (int second = 0; second < 5; ++second) {
    seen.push_back(popup.txtLoading->GetText() + popup.txtLoadingDots->GetText());
    // The dots have a label of their own, so adding one must not shift the word.
    EXPECT_EQ(InkStart(*popup.txtLoading), start) << seen.back();
    Play("wait 1");
  }
  // After three dots the count goes back to none, so the fifth reading equals the first.
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

TEST_F(PurchaseTest, UnknownProductsHaveFallbacks) {
  const IAPManager& hub = *IAPManager::Instance();
  EXPECT_EQ(hub.GetID("DIAMOND_3"), kGems);
  EXPECT_EQ(hub.GetDefaultPrice(kGems), "$4.99");
  // An unknown name yields an empty ID and an unknown ID a price of "$0.99", so callers get a
  // value in both cases.
  EXPECT_EQ(hub.GetID("NA"), "");
  EXPECT_EQ(hub.GetPrice("unknown"), "$0.99");
  EXPECT_EQ(hub.GetIapType(""), IAPType::NA);
}

}  // namespace
}  // namespace qv
