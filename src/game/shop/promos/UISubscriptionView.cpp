/*
 * Lays out the club page and the popup of its plans, which share the weekly and monthly cards. The
 * page holds a stage with the dancer, a lower area where perks and plans take turns, and two
 * links. UISubscription switches that area through goText and goOffer, and reaches the dancer
 * through imgModel.
 */
#include "engine/ui/View3D.h"
#include "game/cast/previews/Previews.h"
#include "game/menu/settings/WebSite.h"
#include "game/shop/promos/UISubscription.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kDancerWidth = 660;

NodeSpec Perk(const char* picture, const char* words) {
  return Row({Icon(picture, 88), LeftAligned(Caption(words, text_size::kBody)).Grow()}).Gap(metrics::kGap);
}

// The card has no click handler of its own; the popup adds one to each card, and the page leaves
// them plain.
NodeSpec Plan(Hue hue, const char* picture, const char* name) {
  return Banner(hue, {Icon(picture, 150), Heading(name), Tag("Coming soon", Hue::Dark)}).Grow();
}

NodeSpec WeeklyPlan() { return Plan(Hue::Purple, "icon_calendar", "Weekly"); }

NodeSpec MonthlyPlan() { return Plan(Hue::Pink, "icon_crown", "Monthly"); }

// The stage grows into the height that the rest of the page leaves free. The preview is bound to
// imgModel, whose alpha UISubscription raises from 0.
NodeSpec Stage(UISubscription& ui) {
  return Group({Rays(900), Picture("stage_floor").Width(860).At(anchor::kBottom, {0, -10}),
                CharacterPreview().Size(CardSize(kDancerWidth)).At(anchor::kBottom, {0, 20}).Into(ui.imgModel)})
      .FillWidth()
      .Grow();
}

}  // namespace

NodeSpec SubscriptionView(UISubscription& ui) {
  using UI = UISubscription;
  const NodeSpec perks = Column({
      Panel({Heading("We are setting the stage for"), Perk("icon_no_ads", "Shows with no ad breaks"),
             Perk("gem", "Gems every day"), Perk("icon_songs", "New songs before anyone else")}),
      MainButton("See the plans").OnClick(ui, &UI::OnDetailClicked),
  });
  // Subscribe is drawn disabled and its handler is empty, so this side only informs.
  const NodeSpec plans = Column({
      Row({WeeklyPlan(), MonthlyPlan()}).Gap(metrics::kGap),
      Hint("The club has not opened its doors yet."),
      Disabled(MainButton("Subscribe")).OnClick(ui, &UI::OnBuyClicked),
  });
  // Both sides lie in one place and share the fixed height of 640 set below, so swapping them does
  // not move the stage.
  const NodeSpec lower = Stack({NodeSpec(perks).Gap(metrics::kGap).FillWidth().Into(ui.goText),
                                NodeSpec(plans).Gap(metrics::kGap).FillWidth().Into(ui.goOffer)});
  return Page(
      {
          Row({Spacer(104), Spacer(), Ribbon("VIP Club", Hue::Gold), Spacer(),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick)}),
          Stage(ui),
          NodeSpec(lower).Height(640),
          Row({LinkButton("Terms of Use").OnClick(ui, &UI::OpenLinkClicked, TermsUrl()),
               LinkButton("Privacy Policy").OnClick(ui, &UI::OpenLinkClicked, PrivacyPolicyUrl())}),
      },
      Scenery::Stage);
}

NodeSpec SubscriptionDetailView(UISubscriptionDetail& ui) {
  using UI = UISubscriptionDetail;
  // The cards report 0 for weekly and 1 for monthly. The choice is not kept, and Continue just
  // hides the popup.
  const NodeSpec body = Column({
      Row({WeeklyPlan().OnClick(ui, &UI::OnChooseOptionClicked, 0),
           MonthlyPlan().OnClick(ui, &UI::OnChooseOptionClicked, 1)})
          .Gap(metrics::kGap),
      Body("These plans start when the club opens its doors."),
      MainButton("Continue").OnClick(ui, &UI::OnBuyClicked),
  });
  return Popup("VIP Plans", body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
