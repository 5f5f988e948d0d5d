#pragma once

#include "game/match/results/ResultScreen.h"

namespace qv {

class AdTicketOfferItem;

/// A result past the tutorial, which offers more for an ad.
class RewardedResultScreen : public ResultScreen {
 public:
  Ref<Node> goBtnX2Coin;
  Ref<AdTicketOfferItem> shopAdTicketItem;
  bool watchedRewardAds = false;

 protected:
  /// The first step of the set-up.
  void Open();
  /// The ticket pack is kept from a player whose deck still has locked slots.
  static bool IsDeckOpen();
  static void PromptDoubleCoins();
  /// `source` is one of `AdSource`.
  void DoubleCoins(std::string_view source);
  /// With an interstitial when one is due.
  void Depart(bool wasQuit);

 private:
  void OnCoinsDoubled(bool isPaidByTicket);
};

}  // namespace qv
