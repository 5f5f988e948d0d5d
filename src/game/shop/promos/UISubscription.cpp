/*
 * Opens the club page with its text showing, swaps in the plans on request and fades in a dancer.
 * The dancer is loaded through the shared gameUlti and has to be taken down again when the page
 * hides.
 */
#include "game/shop/promos/UISubscription.h"

#include "engine/ui/GraphicTweens.h"
#include "engine/ui/View3D.h"
#include "game/cast/previews/Booth.h"
#include "game/data/GameManager.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/framework/screens/ShopParams.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/settings/WebSite.h"

namespace qv {
namespace {

constexpr double kDancerDelay = 0.5;
constexpr float kDancerFade = 0.5f;

}  // namespace

void UISubscription::OnSetUp(const UIParamRef& param) {
  EnableMenuBar(false);
  uiSubscriptionParam = param.As<UISubscriptionParam>();
  goText->SetActive(true);
  goOffer->SetActive(false);
  StartRoutine(BringInDancer());
}

Routine UISubscription::BringInDancer() {
  // The picture is invisible through the 0.5 s pause and the load, then fades in over another 0.5
  // s, so the dancer stands in full about a second after opening.
  imgModel->color = kWhite.WithAlpha(0);
  co_await Seconds(kDancerDelay);
  GameManager::Instance()->gameUlti->LoadCharacterOffer(kSubscriptionCard);
  TweenAlpha(imgModel.Get(), 1, kDancerFade);
}

void UISubscription::OnHide() {
  KillTweens(imgModel);
  GameManager::Instance()->gameUlti->DestroyCharacterOffer();
}

void UISubscription::OnCloseClick() {
  // With a parameter, the screen it names comes up and the menu bar is not touched here; without
  // one, the bar returns.
  if (uiSubscriptionParam) {
    Manager()->ShowUI(uiSubscriptionParam->uiIndex);
  } else {
    EnableMenuBar(true);
  }
  Hide();
}

void UISubscription::OnDetailClicked() {
  goText->SetActive(false);
  goOffer->SetActive(true);
}

void UISubscription::OpenLinkClicked(const std::string& url) { OpenPage(url); }

}  // namespace qv
