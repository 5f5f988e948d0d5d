/*
 * Pays for watched ads and keeps their two cards current. A click only asks for a video; the coins
 * are added in PayFreeCoins or PayTreasure, which are handed to the ads manager as callbacks. The
 * free coins are held back by a cooldown, while the treasure counts views in the save towards a
 * bonus. UpdateCountdown sets isCountdown, which decides whether Update keeps polling.
 */
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/text/TimeLeft.h"
#include "game/menu/bar/CurrencyFlight.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/shop/store/UIShop.h"

// The shop's two rewarded ads: the free coins and the treasure hoard.

namespace qv {
namespace {

// Both the label and the payout read this, so the tile shows the amount that is paid.
int FreeCoins() { return ConfigShopCoin::Instance()->lsShopCoinItemDatas.at(0).valueCoin; }

/// Hours and minutes or, under an hour, minutes and seconds.
std::string CooldownText(double secondsLeft) {
  // For example, 3725 seconds give "01:02" (hours and minutes) and 125 seconds give "02:05"
  // (minutes and seconds).
  const TimeLeft left(secondsLeft);
  return left.hours > 0 ? fmt::format("{:02}:{:02}", left.hours, left.minutes)
                        : fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

}  // namespace

void UIShop::Update() {
  // The call that finds the cooldown over clears isCountdown, so polling ends there. That matters
  // because UpdateCountdown logs a reward prompt whenever the ad is ready, which would otherwise
  // happen every frame.
  if (isCountdown) UpdateCountdown();
}

void UIShop::SetUpAds() {
  UpdateCountdown();
  UpdateAdsShopInfo();
  txtFreeCoin->SetText(std::to_string(FreeCoins()));

  // The setting changes the words and the picture; the hoard always pays coins.
  const ConfigDefault& config = *ConfigDefault::Instance();
  const bool showsGems = config.idCurrencyAdShop == "Gem";
  imgHourCurrency->SetSprite(showsGems ? "gem" : "coin");
  // The format string is chosen at run time, so fmt::runtime is needed to bypass fmt's
  // compile-time check.
  txtGemAds->SetText(fmt::format(
      fmt::runtime(showsGems
                       ? "Get {0} gems for each viewed ad. Get enough views and you will receive a treasure hoard!"
                       : "Get {0} coins for each viewed ad. Get enough views and you will receive a treasure hoard!"),
      config.valueCurrencyAdShop));
  LogRewardPrompt("treasure");
}

void UIShop::UpdateCountdown() {
  const double countdownOpenAds = CountdownManager::Instance()->CheckTimeOpenAdsShop();
  isCountdown = countdownOpenAds > 0;
  goAds->SetActive(!isCountdown);
  goCountdown->SetActive(isCountdown);
  btnFree->interactable = !isCountdown;
  if (isCountdown) {
    txtCountdown->SetText(CooldownText(countdownOpenAds));
  } else {
    LogRewardPrompt("free_coin");
  }
}

void UIShop::UpdateAdsShopInfo() {
  const int progress = CurrentSave().progressAdsShop;
  const int goal = ConfigDefault::Instance()->MaxProgressAdsShop;
  txtProgressAdsShop->SetText(fmt::format("{}/{}", progress, goal));
  // The casts keep the fraction: 2 views of 5 give 0.4, where integer division would give 0. The
  // goal must not be zero.
  sliderAdsShop->SetValue(static_cast<float>(progress) / static_cast<float>(goal));
}

void UIShop::OnFreeGemClicked() {
  AdsManager::Instance()->ShowRewardedVideo({this, &UIShop::PayFreeCoins}, {}, AdSource::kCoin);
}

void UIShop::PayFreeCoins() {
  CurrentSave().AddCoin(FreeCoins());
  // This writes the save, so the coins and the cooldown reach the disk together.
  CountdownManager::Instance()->UpdateTimeOpenAdsShop();
  UpdateAdsShopInfo();
  // Runs after the cooldown has been restarted, so the tile swaps its button for the timer and
  // Update starts polling again.
  UpdateCountdown();
  GameUlti::PlayAnimationCurrencyFly("Coin", imgAdCurrency->GetNode());
}

void UIShop::TreasureHoursCoinClicked() {
  AdsManager::Instance()->ShowRewardedVideo({this, &UIShop::PayTreasure}, {}, AdSource::kTreasure);
}

void UIShop::PayTreasure() {
  GameSave& save = CurrentSave();
  const ConfigDefault& config = *ConfigDefault::Instance();
  save.AddCoin(config.valueCurrencyAdShop);
  // With a goal of 5 and 4 views saved, this view pays its usual coins, then the bonus, and the
  // count returns to 0. Using >= also completes the hoard when the saved count is already past the
  // goal.
  if (++save.progressAdsShop >= config.MaxProgressAdsShop) {
    save.AddCoin(config.valueCurrencyAdFullProgressShop);
    save.progressAdsShop = 0;
    LogPlayerEvent(AnalyticNameEvent::shop_treasure_hoard,
                   {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  }
  // One write after all the changes, so that the bonus and the reset count are stored together.
  GameSaveManager::Save();
  UpdateCountdown();
  // The progress bar is redrawn by the flight's callback, not here, so until then it shows the
  // count from before this view.
  FlyToCounter("Coin", imgHourCurrency->GetNode(), SoundIndex::CollectGem, {this, &UIShop::UpdateAdsShopInfo});
}

}  // namespace qv
