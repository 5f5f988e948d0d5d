/*
 * Lays out the popup with two product cards. Each card binds its reward lines and its price for
 * RemoveAdsItem to fill, while titles and colours are fixed here.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shop/removeads/RemoveAdsItem.h"
#include "game/shop/removeads/UIRemoveAds.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// A card can show no more parts of a reward than this.
constexpr int kRewardLines = 2;

NodeSpec EntryView(RemoveAdsItem& item, Hue hue, const char* title) {
  // Each line adds one node, one picture and one label, so the three lists keep the same length
  // and order. RemoveAdsItem::OnSetup relies on that when it uses one index for all three.
  const auto rewardLine = [&item](int) {
    return Amount(Picture().Into(item.lsImgRewards), Caption().Into(item.lsTxtRewards)).Into(item.lsGoRewards);
  };
  const NodeSpec contents = Column({Heading(title), Amount("icon_no_ads", "No ad breaks")})
                                .Children(Times(kRewardLines, rewardLine))
                                .Align(Alignment::Start)
                                .Gap(6)
                                .Grow();
  const NodeSpec buy = Pays(HueButton(Hue::Green, Caption().Into(item.txtPrice)))
                           .Named("Buy")
                           .OnClick(item, &RemoveAdsItem::OnRemoveAdsClicked);
  return Banner(hue, {Row({contents, buy})});
}

}  // namespace

NodeSpec RemoveAdsView(UIRemoveAds& ui) {
  // The order of the cards matters: "Classic" takes the first entry of the remote list and
  // "Deluxe" the second.
  const NodeSpec body = Column({
      Radiant(Icon("icon_no_ads", 260), 560, palette::kPink),
      Body("Keep the music going, for good."),
      Embed(EntryView, Hue::Purple, "Classic").Named("NoAds1").Into(ui.lsRemoveAdsItems),
      Embed(EntryView, Hue::Pink, "Deluxe").Named("NoAds2").Into(ui.lsRemoveAdsItems),
      Hint("Ads that you choose to watch for a reward stay."),
  });
  return Popup("Remove Ads", body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
