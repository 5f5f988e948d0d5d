/*
 * Gathers tunable values for rewards, shop ads, offers, tutorials and notifications in one struct.
 * Most members carry a default in their initializer, while the lists start empty, so code that
 * indexes a list must check its size first.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

/// The game's tunables. Durations are in seconds.
struct ConfigDefault {
  int maxSlotHistory = 5;
  int rewardFirstPlay = 20;
  /// A song counts as played through once the match is past this stage.
  int maxStage = 5;
  int maxStageTutorialSong = 5;
  // The currency is named by a text id and goes with the amounts below.
  std::string idCurrencyAdShop = "Coin";
  int valueCurrencyAdShop = 150;
  int valueCurrencyAdFullProgressShop = 5000;
  int MaxProgressAdsShop = 15;
  // 8 hours, as 8 * 3600 = 28800.
  double countdownCoinAdsShop = 28800;
  float countdownEndGame = -5;
  int NumberArtistPerRow = 3;
  /// Fractions: entry 1 for the leader's band-mates, entries 2 to 4 for those deck slots.
  std::vector<float> lsBonusTalents;
  float timerQuitGameShowInterAds = 10;
  float timerShowAchievementNotify = 2;
  // A card id, which has to match a row of the card tables exactly.
  std::string CharacterIDTutorial = "Ovy_23_R1";
  std::string firstCharacterID = "Ovy_07_C1";
  int idTutorialSongID = 0;
  /// The deck slots that each tutorial pack opens.
  std::vector<int> lsNumberUnlockCards;
  /// The cards of each tutorial pack, joined by "-".
  std::vector<std::string> lsIDCardUnlocks;
  int indexAdTicketPopup = 0;
  int countSongOfferTrail = 5;
  int countSongOfferMegaSale = 3;
  int countSongOfferFutureCard = 2;
  // One day, as 24 * 3600 = 86400.
  double intervalCountdownAdsTrail = 86400;
  // 36 hours, the same length as the special offer and the starter pack; the head start offer runs
  // 48.
  double countdownOfferTrail = 129600;
  double countdownOfferHeadStart = 172800;
  double countdownSpecialOffer = 129600;
  double countdownMegaSale = 86400;
  double countdownStarterPack = 129600;
  // Both maximum counts are stored as `double`, so comparing them with an integer counter converts
  // the counter.
  double maxSpecialOfferCount = 3;
  double maxMegaSaleCount = 2;
  int maxCountUpgradeCardMegaSale = 3;
  bool isShowQuestFeature = true;
  int numberPVETutorial = 3;
  std::vector<std::string> lsNameChipLowDevices;
  // Three minutes.
  float countdownShowRequestNotification = 180;
  std::vector<int> lsDailyIndexShowRequestNotification;
  int countSeasonalQuestRequestNotification = 2;
  // The list repeats each member declared above, so a new tunable has to be added in both places.
  QV_FIELDS(maxSlotHistory, rewardFirstPlay, maxStage, maxStageTutorialSong, idCurrencyAdShop, valueCurrencyAdShop,
            valueCurrencyAdFullProgressShop, MaxProgressAdsShop, countdownCoinAdsShop, countdownEndGame,
            NumberArtistPerRow, lsBonusTalents, timerQuitGameShowInterAds, timerShowAchievementNotify,
            CharacterIDTutorial, firstCharacterID, idTutorialSongID, lsNumberUnlockCards, lsIDCardUnlocks,
            indexAdTicketPopup, countSongOfferTrail, countSongOfferMegaSale, countSongOfferFutureCard,
            intervalCountdownAdsTrail, countdownOfferTrail, countdownOfferHeadStart, countdownSpecialOffer,
            countdownMegaSale, countdownStarterPack, maxSpecialOfferCount, maxMegaSaleCount,
            maxCountUpgradeCardMegaSale, isShowQuestFeature, numberPVETutorial, lsNameChipLowDevices,
            countdownShowRequestNotification, lsDailyIndexShowRequestNotification,
            countSeasonalQuestRequestNotification)

  static const ConfigDefault* Instance();
};

}  // namespace qv
