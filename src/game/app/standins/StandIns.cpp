/*
 * Builds one canvas layer under the given root for the payment sheet, the test ad panel and the ad
 * placeholder, and registers the views of two screens. The ads manager gets the panel's node in
 * goUITestAds and also hears its Close button, so the panel depends on that one manager at both
 * ends.
 */
#include "game/app/standins/StandIns.h"

#include "engine/ui/Canvas.h"
#include "game/app/standins/AdPlaceholder.h"
#include "game/app/standins/PaymentSheet.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/services/ads/AdsManager.h"
#include "game/shop/tickets/UISkipTicketConfirmation.h"
#include "game/shop/waiting/UIPurchase.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr int kSortingOrder = 2000;

NodeSpec TestAdPanel(AdsManager& ads) {
  return Popup("Test ad",
               Column({Icon("icon_ad", 220), MainButton("Close").OnClick(ads, &AdsManager::OnCloseClicked)}));
}

}  // namespace

void AddStandIns(Node& root, AdsManager& ads) {
  Node& layer = *root.AddChild("StandIns");
  layer.Add<Canvas>(kSortingOrder);
  Embed(PaymentSheetView).Named("PaymentSheet").BuildUnder(layer);
  // Built hidden; the reference stored in `ads` is what lets the manager reach the node.
  TestAdPanel(ads).Named("TestAd").Hidden().Into(ads.goUITestAds).BuildUnder(layer);
  Embed(AdPlaceholderView).Named("AdPlaceholder").BuildUnder(layer);
}

void RegisterPaymentScreens() {
  RegisterScreen(UIIndex::UIPurchase, PurchaseView);
  RegisterScreen(UIIndex::UISkipTicketConfirmation, SkipTicketConfirmationView);
}

}  // namespace qv
