/*
 * Drives the shop and the screens around it in a running game and checks what the player would
 * see. Each test starts a midgame player at the hub, with offers or remote config set before
 * start-up, then mixes driver lines with direct looks at live nodes, the save and the reported
 * events. Covered are scrolling to wares, the listing of offers, free ticket claims, the club's
 * preview and the rating screen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Session.h"
#include "engine/ui/ScrollView.h"
#include "game/data/DirectionQuestEnum.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/menu/bar/BarControl.h"
#include "game/shop/offers/BaseOfferIconItem.h"
#include "game/shop/offers/OfferRules.h"
#include "game/shop/store/UIShop.h"
#include "platform/desktop/Desktop.h"
#include "support/Reported.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class ShopTest : public testing::Test {
 protected:
  // `setUp` goes in ahead of "until started", so its offers and config are in place when the game
  // starts.
  void Start(std::string_view setUp = {}) {
    session.Run(fmt::format("set midgame\n{}\nuntil started\nuntil screen UIMainMenu\nwait 0.5", setUp));
  }

  // The shop must be showing and hold a node of that name. Only height counts, and touching edges
  // pass: in a view from 0 to 100, a node from 0 to 100 is in view and one from 20 to 120 is not.
  static bool IsWhollyInView(const char* name) {
    const UIShop& shop = *UIShop::FindVisible();
    const Rect view = shop.scrollRect->GetNode()->Rect().WorldRect();
    const Rect rect = shop.GetNode()->FindDescendant(name)->Rect().WorldRect();
    return rect.min.y >= view.min.y && rect.max.y <= view.max.y;
  }

  drive::Session session;
};

TEST_F(ShopTest, EveryDirectionBringsItsWaresIntoViewBelowAListOfOffers) {
  using Quest = DirectionQuestEnum;
  using Section = ShopDirectionEnum;
  // Where the section is COUNT, the quest picks the wares. Any other section wins over the quest:
  // Shop_Treasure with ShopPack leads to "Pack 2", not to "Treasure".
  const struct {
    Quest quest;
    Section section;
    std::vector<const char*> wares;
  } cases[] = {
      {Quest::Shop_Treasure, Section::COUNT, {"Treasure"}},
      {Quest::Shop_Coin, Section::COUNT, {"FreeCoins"}},
      {Quest::Shop_Pack, Section::COUNT, {"Pack 0"}},
      {Quest::Shop_Treasure, Section::ShopPack, {"Pack 2"}},
      {Quest::PVP, Section::AdsCoin, {"FreeCoins", "Treasure"}},
      {Quest::Shop_Treasure, Section::ShopGem, {"GemPack1", "GemPack6"}},
      {Quest::Shop_Treasure, Section::ShopCoin, {"CoinPack1"}},
      {Quest::Shop_Treasure, Section::ShopAdTicket, {"TicketPack1", "TicketPack6"}},
  };
  // The offers make the list above the wares long enough to push them out of view at first.
  Start(
      "set offer ads-trail\n set offer starter-pack\n set offer epic-sale\n set offer rare-card\n set offer "
      "head-start");
  for (const auto& [quest, section, wares] : cases) {
    BarControl::Find()->OnShopDirection({.directionQuestEnum = quest, .shopDirectionEnum = section});
    // Checked before any frame has passed, to show that the scrolling brings the wares in and that
    // they were not there from the start.
    EXPECT_FALSE(IsWhollyInView(wares[0])) << wares[0];
    session.Wait(0.8);
    for (const char* name : wares) EXPECT_TRUE(IsWhollyInView(name)) << name;
    session.Run("tap \"Home\"");
  }
}

TEST_F(ShopTest, OffersAreListedByTheirEndAndLeaveWhenTheyRunOut) {
  Start("set offer head-start\n set offer starter-pack\n set offer epic-sale");
  const auto durations = [] {
    std::vector<double> listed;
    // `timer` holds an offer's full length and not the time left, as the same values are expected
    // after the clock has moved. That makes it fit to tell the offers apart.
    for (Node* entry : UIShop::FindVisible()->transContentOffer->Children()) {
      listed.push_back(entry->Get<BaseOfferIconItem>()->timer);
    }
    return listed;
  };
  const double sale = OfferDuration(OfferType::MegaSale);
  const double starter = OfferDuration(OfferType::StarterPack);
  const double headStart = OfferDuration(OfferType::HeadStart);
  session.Run("tap \"Shop\"");
  // The offers were set in the opposite order, so this order can only come from the list's own
  // sorting.
  EXPECT_THAT(durations(), ElementsAre(sale, starter, headStart));

  // Far enough for the sale to end while the other two run on; the next step ends those as well,
  // and the heading goes with them.
  session.Run("set clock 2026-03-05T12:01:00\n wait 0.5");
  EXPECT_THAT(durations(), ElementsAre(starter, headStart));
  session.Run("set clock 2026-03-08T12:00:00\n wait 0.5\n expect no text \"Offers\"");
  EXPECT_THAT(durations(), ElementsAre());
}

TEST_F(ShopTest, TheFirstTicketCardGivesTheDaysClaimsInOrderAndThenSells) {
  // Two free claims, of 1 and 3 tickets, come before an entry that is not free. The player starts
  // with 3, so the claims make 4 and then 7. The index is then 2, the entry for sale, and the next
  // tap opens the sheet and adds nothing.
  Start(R"(set remote config_ad_ticket {"isEnable": true, "adTicketDatas": )"
        R"([{"isFree": true, "number": 1}, {"isFree": true, "number": 3}, {"isFree": false, "number": 9}]})");
  session.Run(R"(tap node "Tickets"
                 wait 1
                 expect text "TICKET"
                 tap node "TicketPack1"
                 expect disk AdTicket 4
                 expect no text "TICKET"
                 tap node "Free"
                 expect disk AdTicket 7
                 expect disk indexFreeAdTicket 2
                 tap node "TicketPack1"
                 expect screen UIPurchase
                 expect save AdTicket 7)");
}

TEST_F(ShopTest, TheClubsDancerStandsInTheMenusPreviewUntilItCloses) {
  Start();
  // A reference and not a copy, so that both checks below read what the slot holds at that moment.
  const Ref<Node>& dancer = GameManager::Instance()->gameUlti->goCharOffer;
  session.Run("tap \"VIP\"\n wait 1");
  EXPECT_TRUE(dancer);
  session.Run("tap node \"Close\"\n wait 0.1");
  EXPECT_FALSE(dancer);
}

TEST_F(ShopTest, OnlyAFullRatingGoesToTheStoreWhosePageStandsInForAFailedReview) {
  // The order of the rows matters: the store set to fail in the third still fails in the fourth.
  const struct {
    const char* steps;
    const char* outcome;
    int pagesOpened;
  } cases[] = {
      {"tap node \"Star3\"\n tap \"Confirm\"", "expect text \"Thank you!\"\n tap \"OK\"", 0},
      {"tap node \"Star5\"\n tap \"Confirm\"", "expect no screen UIRating", 0},
      {"set store fail\n tap node \"Star5\"\n tap \"Confirm\"", "expect screen UIRating\n tap node \"Close\"", 1},
      // The store still fails, so this time there is no handle either.
      {"tap node \"Star5\"\n tap \"Confirm\"", "expect screen UIRating\n tap node \"Close\"", 1},
  };
  Start();
  // Closing without a rating has to come first: it leaves ShowRating on, and the first confirmed
  // rating turns it off for the rest of the test.
  session.Run(
      "show UIRating\n wait 0.5\n tap node \"Close\"\n expect event rating_cancel\n expect save ShowRating true");
  // The platform's live list, emptied before each row so that pages are counted row by row.
  std::vector<std::string>& pages = Platform::Get().GetDesktop().openedLinks;
  for (const auto& [steps, outcome, pagesOpened] : cases) {
    pages.clear();
    session.Run(fmt::format("show UIRating\n wait 0.5\n{}\n wait 0.5\n{}", steps, outcome));
    EXPECT_THAT(pages, SizeIs(pagesOpened)) << steps;
    EXPECT_FALSE(CurrentSave().ShowRating);
  }
  // The first report belongs to the first row, the one with three stars.
  EXPECT_EQ(Reported("analytics", "rating_confirm").at(0)["rating"], 3);
}

}  // namespace
}  // namespace qv
