/*
 * Each kind of offer is bought through the shop's own screens, once normally and once with the
 * clock moved past its end while the payment is open. Every parameterised test starts from a
 * midgame save with the offer set and the shop on screen. The ladder tests then check that steps
 * are claimed in order and that a paid step survives the same expiry.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/shop/offers/trail/TrailPopups.h"
#include "game/shop/offers/trail/TrailSteps.h"
#include "support/Reported.h"

namespace qv {
namespace {

constexpr auto kAfterEveryOffer = "set clock 2026-03-08T12:00:00\nwait 1";

// Sums all five lists of the save, so a zero proves that the clock change really removed the offer
// under test.
int OffersHeld() {
  const GameSave& save = CurrentSave();
  return Count(save.lsOfferSaveDatas) + Count(save.lsMegaSaleOfferDatas) + Count(save.lsStarterPacks) +
         Count(save.lsSpecialOfferDatas) + Count(save.lsFutureCardOfferDatas);
}

struct Offer {
  std::string kind;
  /// Of its entry in the shop.
  std::string title;
  std::string price;
  int coins;
  // Kept apart because the events spell the same sale differently: the rare sale is "sale1" when
  // clicked, "sale_1" as the purchase and "sale2" once sold.
  std::string clickedItem, iapId, soldItem, soldEvent;
};

const Offer kOffers[] = {
    {"head-start", "HEAD START", "$1.99", 200, "head_0", "head_0", "head_1", "purchase_head_1"},
    {"rare-sale", "MEGA SALE", "$2.99", 3000, "sale1", "sale_1", "sale2", "purchase_sale_2"},
    {"starter-pack", "STARTER PACK", "$2.99", 1000, "starter_pack", "starter_pack", "starter_pack", "purchase_starter"},
    {"rare-card", "SPECIAL OFFER", "$1.99", 50, "special_rare", "special_rare", "special_rare",
     "purchase_special_rare"},
    {"future-card", "FUTURE CARD", "$4.99", 200, "future_card", "future_card", "future_card", "purchase_special_epic"},
};

class OfferInShop : public testing::TestWithParam<Offer> {
 protected:
  void SetUp() override {
    session.Run("set midgame\nset offer " + GetParam().kind + "\nuntil started\nwait 0.5\ntap \"Shop\"\nwait 1");
  }
  // Stops at the open payment, before "Pay" is tapped, so a test can change the world in between.
  void OpenPayment() {
    session.Run("tap \"" + GetParam().title + "\"\nwait 0.5\ntap node \"Window/Column/Buy\"\nwait 1");
  }
  void ExpectNoEntry() { session.Run("expect no text \"" + GetParam().title + "\""); }

  drive::Session session;
};

TEST_P(OfferInShop, IsSoldAtThePriceOfItsEntryAndReported) {
  const Offer& offer = GetParam();
  const Node* button = Screens()->GetNode()->FindDescendant("Open");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetInChildren<Label>()->GetText(), offer.price);
  OpenPayment();
  session.Run("tap node \"Pay\"\nuntil screen UIClaimed");
  ExpectNoEntry();

  // Besides finding the event, this checks that it was sent once. With none at all, at(0) throws
  // and ends the test.
  const auto only = [](const std::string& event) {
    const std::vector<EventLine> reports = Reported("analytics", event);
    EXPECT_EQ(reports.size(), 1u) << event;
    return reports.at(0);
  };
  EXPECT_EQ(only("iap_purchase")["item"], offer.clickedItem);
  EXPECT_EQ(only("iap_purchase")["buy_position"], "shop");
  EXPECT_EQ(only("shop_buy_iap")["iap_id"], offer.iapId);
  EXPECT_EQ(only("vx_iap")["item"], offer.soldItem);
  // The sold event carries no parameters; its name alone tells what was bought.
  EXPECT_TRUE(only(offer.soldEvent).empty());
}

TEST_P(OfferInShop, IsGrantedWhenItRunsOutDuringItsPayment) {
  const int coins = CurrentSave().Coin;
  OpenPayment();
  // The order matters: the payment is already open when the offer runs out, so the goods cannot be
  // looked up in the offers still held.
  session.Run(kAfterEveryOffer);
  EXPECT_EQ(OffersHeld(), 0);
  session.Run("tap node \"Pay\"\nuntil screen UIClaimed\nexpect disk Coin " + std::to_string(coins + GetParam().coins));
  ExpectNoEntry();
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferInShop, testing::ValuesIn(kOffers), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so "rare-sale" becomes "raresale".
  std::string name = info.param.kind;
  std::erase(name, '-');
  return name;
});

TEST(Ladder, OnlyItsCurrentStepCanBeClaimed) {
  drive::Session session;
  session.Run("set midgame\nuntil started\nshow UIOfferAdTrail");
  const auto& steps = Screens()->FindUIVisible<TrailPopup>(UIIndex::UIOfferAdTrail)->lsSteps;
  const int coins = CurrentSave().Coin;

  // Both are free. The first still looks open while its link fills.
  for (int step : {3, 0, 0, 3}) steps.at(step)->OnRewardClicked();

  // Of the four clicks only the first on step 0 counts. Step 3 is refused before and after it, and
  // the repeated click must not pay the 50 coins again or advance the ladder twice.
  EXPECT_EQ(CurrentSave().progressAdsTrail, 1);
  EXPECT_EQ(CurrentSave().Coin, coins + 50);
}

TEST(Ladder, AStepIsGrantedWhenTheOfferRunsOutDuringItsPayment) {
  drive::Session session;
  // Progress 1 makes Step1 the current step, and claiming it opens a payment.
  session.Run(R"(set midgame
                 set offer purchase-trail
                 set save progressIAPTrail 1
                 until started
                 tap "Trail"
                 wait 0.5
                 tap node "Step1/Claim")");
  session.Run(kAfterEveryOffer);
  // The ladder is gone before "Pay" is tapped, yet its goods must still reach the disk.
  EXPECT_EQ(OffersHeld(), 0);
  session.Run("tap node \"Pay\"\nuntil disk Gem 335");
}

}  // namespace
}  // namespace qv
