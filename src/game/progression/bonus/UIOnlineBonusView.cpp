/*
 * Builds the online bonus popup and hands its nodes to the screen's fields through `Into`, so that
 * the screen can later fill, show and hide them. Between the countdown at the top and the ticket
 * offer at the bottom lie two pages in the same place. One is today's, with the premium gift above
 * a scrolling track; the other is for a day whose gifts are all taken, and it starts hidden. The
 * track and the gift's row are built empty, with two hidden cell templates kept on the popup
 * itself.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/cast/previews/Previews.h"
#include "game/progression/bonus/OnlineBonusItem.h"
#include "game/progression/bonus/UIOnlineBonus.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;

// Both pages share this one height, so the ticket offer below stays where it is when one page
// gives way to the other.
constexpr float kDayHeight = 1160;
constexpr float kPremiumHeight = 280;
constexpr float kPremiumPrizeSide = 120;
constexpr float kPremiumButtonWidth = 260;
/// The band of the gift's pictures, from the middle of its banner.
constexpr Vec2 kGiftSparklesArea{440, 60};
constexpr Vec2 kGiftSparklesPlace{-141, -6};
/// Room at the track's ends, most of which the scroll range keeps out of view.
constexpr Insets kTrackEnds{0, 90, 0, 44};
constexpr Vec2 kCharacterSize{570, 760};

// Runs once for the dark button and once for the gold one. Each run adds its icon to `lsGoAds`, so
// that list ends up holding the ad icons of both buttons.
NodeSpec PremiumButton(UIOnlineBonus& ui, Hue hue) {
  const NodeSpec wording = Row({Icon("icon_ad", 54).Into(ui.lsGoAds), Caption("Claim")}).Gap(8);
  return HueButton(hue, wording, ButtonSize::Small).Width(kPremiumButtonWidth);
}

NodeSpec PremiumClaim(UIOnlineBonus& ui) {
  // The dark button is disabled and has no click handler; only the gold one leads to
  // `OnClaimClicked`. Both are built visible, so it is up to the screen to choose between them.
  return Column({
                    Amount("gift", Caption().Into(ui.txtProgressPremiumBonus), text_size::kHeading),
                    Disabled(PremiumButton(ui, Hue::Dark)).Into(ui.goBtnDisableAds),
                    PremiumButton(ui, Hue::Gold)
                        .Named("ClaimPremium")
                        .Into(ui.goBtnAds)
                        .OnClick(ui, &UIOnlineBonus::OnClaimClicked),
                })
      .Gap(kSmallGap);
}

NodeSpec Premium(UIOnlineBonus& ui) {
  const NodeSpec gift =
      Column({Heading("Premium Gift"), Row().Gap(metrics::kLargeGap).Into(ui.transContentPremiumGift)});
  // The claim column and the check mark lie in the same place, and neither starts hidden.
  const NodeSpec state = Stack({PremiumClaim(ui).Into(ui.goBtnClaim), Icon("icon_check", 130).Into(ui.goChecked)});
  // The lit frame and its sparkles lie behind the gift's amounts and its button; the sparkles twinkle over the gift's
  // pictures, clear of their amounts, which a twinkle beside would misread.
  const NodeSpec sparkles = Sparkles(kGiftSparklesArea).Nudge(kGiftSparklesPlace);
  return Banner(Hue::Purple, {Group({SelectedMark(), sparkles}).Stretch({0, 0, 0, 8}).Into(ui.goClaimPremium),
                              Row({NodeSpec(gift).Grow(), NodeSpec(state).Width(kPremiumButtonWidth)}).Fill()})
      .Padding({kGap, kSmallGap, 36, kGap})
      .Height(kPremiumHeight)
      .Named("PremiumGift");
}

NodeSpec Today(UIOnlineBonus& ui) {
  // The screen gets the inner column as `transContent`. The padding belongs to the column around
  // it, so the room at the ends does not depend on what the track is filled with.
  const NodeSpec track = Column({Column().FillWidth().Into(ui.transContent)}).Padding(kTrackEnds).FillWidth();
  return Column({Premium(ui), ScrollArea(Column({track}).FillWidth())
                                  .MeantToOverlap("a long list cuts its rows at its edges until it is scrolled")
                                  .Into(ui.scrollRect)})
      .Gap(kSmallGap)
      .Stretch();
}

NodeSpec Total(const char* sprite, Ref<Label>& label) { return RewardTile(sprite, Caption().Into(label)); }

NodeSpec NextDay(UIOnlineBonus& ui) {
  const NodeSpec floor = Picture("stage_floor").Width(640).At(anchor::kBottom, {0, 80}).Pivot({0.5f, 0.5f});
  return Column({
                    Heading("All of today's gifts are yours!"),
                    Stack({Rays(820, palette::kPink), floor, CharacterPreview().Size(kCharacterSize)}),
                    SectionHeader("Tomorrow"),
                    Row({Total("coin", ui.txtCoin), Total("gem", ui.txtGem), Total("card_epic", ui.txtCard)}).Gap(kGap),
                })
      .Gap(kSmallGap)
      .Stretch();
}

}  // namespace

NodeSpec OnlineBonusScreenView(UIOnlineBonus& ui) {
  const NodeSpec body = Column({
      Row({Subtitle("New gifts in"), TimerChip(Caption().Into(ui.txtCountdown))}).Gap(kSmallGap),
      Group({Today(ui).Into(ui.goRewardToday), NextDay(ui).Into(ui.goRewardNextday).Hidden()})
          .Height(kDayHeight)
          .FillWidth(),
      Stack({FadesIn(Embed(AdTicketOfferView)).Into(ui.shopAdTicketItem)}).Height(kAdTicketOfferHeight).FillWidth(),
  });
  const NodeSpec close =
      CloseButton().Into(ui.btnClose).OnClick(ui, &BaseUI::OnCloseClick).With<Button>([](Button& button) {
        // The button keeps its usual colours while it is switched off.
        button.greysWhenNotInteractable = false;
      });
  return Popup("Online Bonus", NodeSpec(body).Gap(kGap), close)
      .Child(Embed(OnlineBonusItemView).Hidden().Into(ui.goTemplateItem))
      .Child(ClaimedItemCell(kPremiumPrizeSide).Hidden().Into(ui.goTemplateRewardItem));
}

}  // namespace qv
