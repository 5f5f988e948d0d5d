/*
 * Plays ads in scripted sessions and checks what the player is given, what is heard meanwhile and
 * what is reported. A test makes a request, lets the script watch, close or refuse it, and
 * compares the log of answers in `outcomes` or the count of finished interstitials. An empty log
 * means that neither callback of a rewarded request ran. The start-up leaves the player without
 * tickets, and a test's own set-up lines run after that default, so they can grant one.
 */
#include "../ServicesFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Buttons.h"

namespace qv {
namespace {

constexpr auto kNoAdsNotice = R"(until text "No ads available. Please try again." 1)";

class AdsTest : public ServicesFixture {
 protected:
  // Both callbacks write to one log, so a test sees their order, and an answer given twice would
  // show.
  void AskForReward(std::string_view source = AdSource::kCoin) {
    AdsManager::Instance()->ShowRewardedVideo(
        Unowned([this](bool byTicket) { outcomes.push_back(byTicket ? "ticket" : "watched"); }),
        Unowned([this] { outcomes.push_back("given up"); }), source);
  }
  void AskForInterstitial() {
    AdsManager::Instance()->ShowInterstitial(Unowned([this] { ++interstitialsDone; }));
  }
  static int AdsCounted() {
    return CurrentSave().GetAchievementGameData(std::to_string(int(AchievementGameIndex::WatchAds)))->progress;
  }

  using Outcomes = std::vector<std::string>;
  Outcomes outcomes;
  int interstitialsDone = 0;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndPaysAndCounts) {
  Start();
  // The save may already hold progress, so the test compares with this figure instead of zero.
  const int countedBefore = AdsCounted();
  AskForReward(AdSource::kBattleResult);
  Play("wait 4.5\n tap node CloseAd\n wait 0.2");
  EXPECT_EQ(outcomes, Outcomes{"given up"});
  EXPECT_EQ(AdsCounted(), countedBefore);

  // A later ad must not pay for the request that was given up.
  AdsManager::Instance()->ShowRewardedVideo("coin", 1);
  Play("until text Continue\n wait 0.5\n tap \"Continue\"\n wait 0.2");
  EXPECT_EQ(outcomes, Outcomes{"given up"});

  AskForReward();
  // Once Continue is shown the ad has run to its end, and closing it then pays as well.
  Play("until text Continue\n tap node CloseAd\n wait 0.2");
  EXPECT_EQ(outcomes, (Outcomes{"given up", "watched"}));
  // Two ads were seen to their end, the one asked for by name and amount and the last one. The ad
  // closed early adds nothing.
  EXPECT_EQ(AdsCounted(), countedBefore + 2);
}

TEST_F(AdsTest, AnAdOnScreenHoldsEverySoundWhichGoesOnWhereItWas) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  // A minute of silence, so that the music cannot run out during the test.
  sound.AddSoundBGM(AudioClip::FromSamples("song", std::vector<float>(60 * 8000), 1, 8000));
  sound.PlaySoundBGM(1, true);
  sound.PlaySoundFX(SoundIndex::Claim, /*isLoop=*/true);
  AskForInterstitial();
  Play("wait 1");
  const float heldAt = sound.GetTimeBGM();
  Play("wait 1");
  // An effect asked for while the ad is up must not be heard either.
  sound.PlaySoundFX(SoundIndex::Click);
  EXPECT_FALSE(sound.GetBGMSource()->IsPlaying());
  EXPECT_FALSE(sound.CheckSoundFXAvailable(SoundIndex::Claim));
  EXPECT_FALSE(sound.CheckSoundFXAvailable(SoundIndex::Click));

  // The effects go on as it closes, the music half a second later, from where they were held.
  Play("until text Continue\n tap node CloseAd\n wait 0.1");
  EXPECT_EQ(interstitialsDone, 1);
  EXPECT_TRUE(sound.CheckSoundFXAvailable(SoundIndex::Claim));
  EXPECT_FALSE(sound.GetBGMSource()->IsPlaying());
  Play("wait 0.5");
  EXPECT_TRUE(sound.GetBGMSource()->IsPlaying());
  // Had the music run on silently, it would be over a second further along.
  EXPECT_NEAR(sound.GetTimeBGM(), heldAt, 0.1);
}

TEST_F(AdsTest, OfflineNoAdCanBeShownAndEachRequestEndsAsWithNoneLoaded) {
  Start("set ads watch\n set save AdTicket 1");
  Play("set online off\n wait 1");
  AskForInterstitial();
  // The interstitial is answered at once, with no ad shown, so whatever waits for it can go on.
  EXPECT_EQ(interstitialsDone, 1);
  AskForReward();
  Play("wait 0.5\n tap node WatchAd");
  Play(kNoAdsNotice);
  // Choosing the ad must not cost the ticket when no ad can be shown.
  Play("expect save AdTicket 1");
  // Without a ticket there is no choice to make, so the notice follows the request directly.
  CurrentSave().AdTicket = 0;
  AskForReward();
  Play(kNoAdsNotice);
  EXPECT_EQ(outcomes, Outcomes{});

  // Back online, the next retry loads one.
  Play("set online on\n wait 70");
  AskForReward();
  Play("wait 0.5");
  EXPECT_EQ(outcomes, Outcomes{"watched"});
}

TEST_F(AdsTest, AnAdIsReportedToAllThreeServices) {
  // In this mode an ad counts as watched without anyone closing it, so the script only waits.
  Start("set ads watch");
  AskForReward(AdSource::kBattleResult);
  Play("wait 0.2\n expect event ad_impression");
  EXPECT_EQ(Reported("analytics", "rw_click").at(0)["item"], "PVPResult");
  EXPECT_EQ(Reported("tracking", "rw_click").at(0)["item"], "double_rw");
  // Comparing the text also fixes the order of the fields and the way the value is written.
  EXPECT_EQ(
      Reported("analytics", "ad_impression").at(0).dump(),
      R"({"ad_type":"reward","value":0.01,"currency":"USD","ad_network":"Placeholder","ad_placement":"Rewarded"})");
  EXPECT_EQ(Reported("analytics", "vx_ad_impression"), Reported("analytics", "ad_impression"));
  EXPECT_EQ(Reported("tracking", "ad_impression").size(), 1u);
  EXPECT_EQ(Reported("attribution", "vx_ad_impression").at(0)["revenue"], 0.01);
  EXPECT_EQ(Reported("attribution", "ad_revenue").at(0)["source"], "mediation_sdk");
}

TEST_F(AdsTest, ATicketHolderChoosesInEitherScene) {
  Start("set save AdTicket 1\n set ads watch");
  AskForReward();
  // Closing the choice runs neither callback and leaves the request unanswered.
  Play("wait 0.5\n tap node Close\n wait 0.2\n expect no screen UISkipTicketConfirmation");
  EXPECT_EQ(outcomes, Outcomes{});

  AskForReward();
  Play("wait 0.5\n tap node WatchAd\n wait 0.2\n expect save AdTicket 1");
  EXPECT_EQ(outcomes, Outcomes{"watched"});
  EXPECT_EQ(Reported("analytics", "rw_click").at(0)["item"], "double_rw");

  // The match scene has a different screen manager, and the choice has to open there as well.
  Scenes::Load(SceneName::kMatch);
  Play("until scene Gameplay");
  AdButton("Double").Child(AdTicketBadge()).At(anchor::kTop, {0, -100}).BuildUnder(*Screens()->GetNode());
  Play("expect text x1");
  AskForReward(AdSource::kTrophyLose);
  // Spending the last ticket also has to take the count off the badge, which is already on screen.
  Play("wait 0.5\n tap node SpendTicket\n wait 0.2\n expect save AdTicket 0\n expect no text x1");
  EXPECT_EQ(outcomes, (Outcomes{"watched", "ticket"}));
  const EventLine spend = Reported("analytics", "skipticket_spend").at(0);
  EXPECT_EQ(spend["ticket"], 1);
  EXPECT_EQ(spend["slot"], "Trophy Lose");
}

TEST_F(AdsTest, InterstitialsKeepTheirCooldownAndSpareThoseWhoPaid) {
  Start("set ads watch");
  AskForInterstitial();
  EXPECT_EQ(interstitialsDone, 0);
  Play("wait 29");
  EXPECT_EQ(interstitialsDone, 1);
  // Still within the cooldown, so the request is answered at once without an ad.
  AskForInterstitial();
  EXPECT_EQ(interstitialsDone, 2);

  Play("wait 2");
  // With an ad ready, the next request can only be skipped because the player has paid, not
  // because of the cooldown.
  EXPECT_TRUE(AdsManager::Instance()->IsInterstitialReady());
  CurrentSave().isRemoveAds = true;
  AskForInterstitial();
  EXPECT_EQ(interstitialsDone, 3);
}

TEST_F(AdsTest, FailedLoadsWaitLongerEachTimeUpTo64Seconds) {
  std::vector<long> failedAt;
  // Set up before the start, as the first failure comes at second 0.
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    if (line.ends_with("OnRewardedAdFailedEvent")) failedAt.push_back(std::lround(Time::Now()));
  });
  Start("set ads none");
  Play("wait 190");
  // The gaps double from 2 to 64 seconds and then stay there: 2, 4, 8, 16, 32, 64, 64.
  EXPECT_EQ(failedAt, (std::vector<long>{0, 2, 6, 14, 30, 62, 126, 190}));

  AskForReward();
  Play(kNoAdsNotice);
  EXPECT_EQ(outcomes, Outcomes{});
}

TEST_F(AdsTest, WithoutABackEndEveryCallIsHarmless) {
  Start();
  AdsManager& ads = *Node::Create("Bare")->Add<AdsManager>();
  // Has to be off before the set-up runs, so that this second manager never gets a back end.
  ads.mediationSupport = false;
  ads.OnSetup();
  ads.ShowBanner();
  ads.HideBanner();
  ads.ShowOpenAds();
  ads.LoadInterstitial();
  ads.ShowMediationDebugger();
  ads.ShowInterstitial(Unowned([this] { ++interstitialsDone; }));
  EXPECT_EQ(interstitialsDone, 1);
  // Both callbacks are empty, so the request must end in the notice without calling either.
  ads.ShowRewardedVideo({}, {}, AdSource::kCoin);
  Play(kNoAdsNotice);
}

TEST_F(AdsTest, TheTestPanelStandsInForBothKinds) {
  Start();
  AdsManager::Instance()->isTestAds = true;
  AskForReward();
  AskForInterstitial();
  // Two requests were made in a row, yet one tap leaves no panel open and each has had one answer.
  Play("wait 0.5\n tap \"Close\"\n wait 0.1\n expect no text Close");
  EXPECT_EQ(outcomes, Outcomes{"watched"});
  EXPECT_EQ(interstitialsDone, 1);
}

TEST_F(AdsTest, ComingBackShowsAnAppOpenAdButNeverOverAnother) {
  constexpr auto kLeaveAndReturn = "set paused on\n wait 60\n set paused off\n wait 0.2";
  Start();
  AskForReward();
  Play(kLeaveAndReturn);
  // The minute away has not run the countdown down, and the rewarded ad is still the one on
  // screen.
  Play("expect text \"Reward in 5\"\n tap node CloseAd\n wait 0.2");
  EXPECT_EQ(outcomes, Outcomes{"given up"});

  Play(kLeaveAndReturn);
  Play("expect text \"Ends in 3\"\n tap node CloseAd\n wait 0.2");
  EXPECT_FALSE(AdsManager::Instance()->isShowOpenAds);
}

}  // namespace
}  // namespace qv
