/*
 * Offer countdown texts are checked at their boundaries, and sale bundles are granted to a real
 * save, comparing what the save gained with what the claim popup is told to show.
 */
#include "game/shop/offers/OfferRules.h"

#include "game/cards/rules/CardFacts.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/shop/offers/bundles/SaleItems.h"
#include "support/GameFixture.h"

namespace qv {
namespace {

TEST(OfferTime, IsRoundedDownAndItsHoursDoNotWrap) {
  // 129600 seconds are 36 hours, shown as such and not as a day and 12 hours. The icon switches
  // from hours and minutes to minutes and seconds below one hour, and 3599.5 is cut to 59m59s.
  const struct {
    double seconds;
    const char* onIcon;
    const char* inPopup;
  } cases[] = {{129600, "36h00m", "36h00m00s"},
               {3600, "01h00m", "01h00m00s"},
               {3599.5, "59m59s", "00h59m59s"},
               {0, "00m00s", "00h00m00s"}};
  for (const auto& [seconds, onIcon, inPopup] : cases) {
    EXPECT_EQ(ShortTimeText(seconds), onIcon);
    EXPECT_EQ(ExpiryText(seconds), std::string("Expires in: <color=#FFFFFF>") + inPopup);
  }
}

using SaleItems = GameFixture;

TEST_F(SaleItems, CoinsComeInPacksAndABadPackSpoilsNothingElse) {
  const int coins = CurrentSave().Coin;
  const int gems = CurrentSave().Gem;
  // Pack numbers in item IDs start at 1, so "Coin_2" is the entry at index 1, and a count of 3
  // multiplies its coins.
  const int threePacks = 3 * ConfigShopCoin::Instance()->lsShopCoinItemDatas.at(1).valueCoin;

  const UIClaimedParam shown = GrantSaleItems(
      {{"Coin_0", false, 1}, {"Coin_99", false, 1}, {"Coin", false, 1}, {"Coin_2", false, 3}, {"Gem", false, 7}},
      OfferType::MegaSale);

  EXPECT_EQ(CurrentSave().Coin, coins + threePacks);
  EXPECT_EQ(CurrentSave().Gem, gems + 7);
  // The bad packs "Coin_0", "Coin_99" and "Coin" leave no entry, and the good one is listed
  // without its number.
  EXPECT_EQ(shown.lsIdCardItems, (std::vector<std::string>{"Coin", "Gem"}));
  EXPECT_EQ(shown.lsValueCardItems, (std::vector{threePacks, 7}));
}

TEST_F(SaleItems, OnlyAMegaSaleListsTheCardThatItDrew) {
  const std::vector<SaleItemData> items{{"CardRare", false, 4}, {"Ovy_23_C1", true, 2}};

  const UIClaimedParam sale = GrantSaleItems(items, OfferType::MegaSale);
  // The named card comes first although it is second in the items, so the drawn card is at index
  // 1.
  ASSERT_EQ(sale.lsValueCardCharacters, (std::vector{2, 4}));
  EXPECT_TRUE(sale.lsIdCardItems.empty());
  const auto drawn = OwnedCard(sale.lsIdCardCharacters[1]);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->rarity, CharacterRarity::Rare);
  // Four copies were granted, and the count on the owned card is one lower.
  EXPECT_EQ(drawn->flagCharacter, 3);

  const UIClaimedParam starter = GrantSaleItems(items, OfferType::StarterPack);
  // From the same items a starter pack lists the draw among the items, under "CardRare", and not
  // as the card it became.
  EXPECT_EQ(starter.lsIdCardCharacters, std::vector<std::string>{"Ovy_23_C1"});
  EXPECT_EQ(starter.lsIdCardItems, std::vector<std::string>{"CardRare"});
}

}  // namespace
}  // namespace qv
