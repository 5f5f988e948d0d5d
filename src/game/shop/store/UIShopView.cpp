/*
 * Describes the shop page as a tree of node specs and ties the nodes to UIShop: Into fills its
 * fields and lists, and OnClick names its handlers. ShopView stacks the sections and sizes the
 * card grids from the config tables, while the texts that change are left blank for UIShop to
 * fill. The order of the tree is part of the contract, because UIShop finds cards and scroll
 * targets by their position in its lists.
 */
#include <string>
#include <utility>

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/cards/packs/PackGachaItem.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/shop/coins/ShopCoinItem.h"
#include "game/shop/store/IAPItem.h"
#include "game/shop/store/ShopTile.h"
#include "game/shop/store/UIShop.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/shop/tickets/ShopAdTicketItem.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;

constexpr int kColumns = 3;
constexpr float kPromoPicture = 150;

/// They are named "<name>1" and onwards.
template <class Card>
NodeSpec Cards(const std::string& name, int count, NodeSpec (*view)(Card&), std::vector<Ref<Card>>& list) {
  // UIShop sets up its cards by their place in the list, so the cards must enter it in grid order:
  // "GemPack1" is entry 0 and gets index 0.
  return TileGrid(kColumns, Times(count, [&](int index) {
                    return Embed(view).Into(list).Named(name + std::to_string(index + 1));
                  }));
}

// The gap below a section is its own padding, so it counts as part of the rectangle when the
// section is a scroll target.
NodeSpec Section(const char* title, NodeSpec body) {
  return Column({SectionHeader(title), std::move(body)}).Gap(kSmallGap).Padding({0, 0, 0, kGap}).FillWidth();
}

NodeSpec FreeCoins(UIShop& ui) {
  // One node is bound twice: as btnFree to switch its interaction and as goAds to hide it.
  const NodeSpec claim = AdButton("FREE", ButtonSize::Small)
                             .FillWidth()
                             .Child(AdTicketBadge())
                             .Named("FreeCoins")
                             .OnClick(ui, &UIShop::OnFreeGemClicked)
                             .Into(ui.btnFree)
                             .Into(ui.goAds);
  const NodeSpec wait = TimerChip(Caption().Into(ui.txtCountdown)).Into(ui.goCountdown);
  // The button and the timer lie on top of each other, and UpdateCountdown activates one of them
  // at a time. The fixed height keeps the tile's layout the same during and after the cooldown.
  return ShopTile(Hue::Green, TileHeading(Caption().Into(ui.txtFreeCoin), "Free Coins"),
                  Picture("coin_pack_1").Into(ui.imgAdCurrency), Stack({claim, wait}).FillWidth().Height(104));
}

NodeSpec Treasure(UIShop& ui) {
  // The bonus is read when the view is built, unlike the per-view amount in txtGemAds, which
  // SetUpAds writes again at each set-up.
  const std::string hoard = "+" + std::to_string(ConfigDefault::Instance()->valueCurrencyAdFullProgressShop);
  const NodeSpec words = Column(
      {Heading("Treasure Hoard"),
       Body().With<Label>([](Label& label) { label.EditStyle().size = text_size::kSmallest; }).Into(ui.txtGemAds)});
  const NodeSpec watch = AdButton("WATCH", ButtonSize::Small)
                             .Child(AdTicketBadge())
                             .Named("Treasure")
                             .OnClick(ui, &UIShop::TreasureHoursCoinClicked);
  const NodeSpec progress =
      Column({Amount(Picture().Into(ui.imgHourCurrency), Figure(hoard)),
              AsSlider(Bar(BarFill(), Caption().Into(ui.txtProgressAdsShop))).Into(ui.sliderAdsShop)})
          .Gap(8)
          .Padding({0, 0, 0, 16})
          .Grow();
  // The banner grows into the width that the free-coins tile leaves in their row and takes that
  // tile's height, so the two line up.
  return Banner(Hue::Purple, {Row({LeftAligned(words).Align(Alignment::Start).Gap(8).Grow(),
                                   Stack({Glow(300), Wiggling(Icon("coin_pack_3", 170), 4)})})
                                  .Gap(kSmallGap)
                                  .Grow(),
                              Row({progress, watch}).Gap(kGap).Align(Alignment::End)})
      .Padding({28, 16, 20, 22})
      .Height(kShopTileSize.y)
      .Grow();
}

NodeSpec PacksAndAds(UIShop& ui) {
  const NodeSpec packs = TileGrid(
      kColumns, Times(kShopPackCount, [&](int index) { return PackGachaCell(index).Into(ui.lsPackGachaItems); }));
  // The last child is an empty node that exists to be measured. It stretches over the column and
  // past its bottom edge, and is the first node put into lsRectTarget, which makes it
  // kPacksAndAds. The packs and the ads share this one target; ScrollTo tells them apart by the
  // padding it passes.
  return Column({Section("Card Packs", packs), Row({FreeCoins(ui), Treasure(ui)}).Gap(kGap).FillWidth(),
                 NodeSpec().Stretch({0, 0, 0, -UIShop::kSpareUnderAds}).Into(ui.lsRectTarget)})
      .Padding({0, 0, 0, kGap})
      .FillWidth();
}

NodeSpec Promo(Hue hue, const char* picture, const char* title, const char* line, NodeSpec action) {
  return Banner(hue, {Row({Stack({Glow(kPromoPicture * 1.6f, kWhite.WithAlpha(0.5f)), Icon(picture, kPromoPicture)}),
                           Column({Heading(title), Caption(line, text_size::kHint)}).Align(Alignment::Start).Grow(),
                           std::move(action)})
                          .Gap(kGap)});
}

// Used twice with different buttons: a plain "View" in the promo under the offers and the priced
// button among the extras. The click is attached here so that both open the same screen.
NodeSpec RemoveAdsPromo(UIShop& ui, NodeSpec button) {
  return Promo(Hue::Red, "icon_no_ads", "No Ads", "Play with no ad breaks",
               button.OnClick(ui, &UIShop::OnRemoveAdsClicked));
}

NodeSpec Extras(UIShop& ui) {
  constexpr ButtonSize kSmall = ButtonSize::Small;
  // Both buttons lead to the subscription screen, since OnTryFreeClicked just forwards to
  // OnSubscriptionClicked.
  const NodeSpec vipButtons = Column({SecondButton("Details", kSmall).OnClick(ui, &UIShop::OnSubscriptionClicked),
                                      MainButton("Try free", kSmall).OnClick(ui, &UIShop::OnTryFreeClicked)});
  return List({
      Promo(Hue::Pink, "gift", "Mega Sale", "Gems and rare cards in one",
            SecondButton("See inside", kSmall).OnClick(ui, &UIShop::ShowMegaSaleClicked)),
      Promo(Hue::Purple, "icon_crown", "VIP Club", "A look backstage",
            NodeSpec(vipButtons).Gap(4).Align(Alignment::Stretch)),
      RemoveAdsPromo(
          ui, HueButton(Hue::Green, Caption().Into(ui.txtRemoveAds), kSmall).Named("RemoveAds").Into(ui.btnRemoveAds)),
  });
}

}  // namespace

NodeSpec ShopView(UIShop& ui) {
  // The card counts come from the same tables that the cards later index with at(), so each card
  // has a row as long as the tables do not shrink.
  const ConfigIAP& products = *ConfigIAP::Instance();
  // Row 0 belongs to the free-coins tile, so a table of 7 rows makes 6 cards, which OnSetUp gives
  // rows 1 to 6.
  const int coinPacks = Count(ConfigShopCoin::Instance()->lsShopCoinItemDatas) - 1;
  // The nodes bound to lsRectTarget must come in the order of UIShop::Section: packs and ads,
  // gems, coins, tickets. Moving one of these sections, or binding another between them, without
  // changing the enum would send scrolls to the wrong place. The offers and the extras are not
  // bound and so cannot be scrolled to by name.
  const NodeSpec list = List({
      SectionHeader("Offers").Into(ui.goTitleOffer),
      List().Named("Offers").Into(ui.transContentOffer),
      RemoveAdsPromo(ui, MainButton("View", ButtonSize::Small).Named("RemoveAdsOffer")).Into(ui.goOfferRemoveAds),
      PacksAndAds(ui),
      Section("Gems", Cards("GemPack", Count(products.lsIAPItemDatas), GemPackView, ui.lsIAPItems))
          .Into(ui.lsRectTarget),
      Section("Coins", Cards("CoinPack", coinPacks, CoinPackView, ui.lsShopCoinItems)).Into(ui.lsRectTarget),
      Section("Ad Tickets",
              Cards("TicketPack", Count(products.lsAdTicketDatas), TicketPackView, ui.lsShopAdTicketItems))
          .Into(ui.lsRectTarget),
      Section("Extras", Extras(ui)),
  });
  // The header lies outside the scroll area, so the title and the close button stay put while the
  // list moves. OnCloseClick is virtual, so the button reaches UIShop's override.
  return MenuPage(
      {Header("Shop", {CloseButton().OnClick(ui, &BaseUI::OnCloseClick)}), ScrollArea(list).Into(ui.scrollRect)});
}

}  // namespace qv
