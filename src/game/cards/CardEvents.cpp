/*
 * Turns card actions into analytics events, most of them with the talent score beside a text built
 * from card ids and levels. Levels and the deck id are read from the save during the call, so the
 * moment of the call decides what is reported. The tutorial events carry no parameters.
 */
#include "game/cards/CardEvents.h"

#include <fmt/format.h>

#include "game/cards/rules/CardFacts.h"
#include "game/data/save/GameSave.h"
#include "game/data/utilities/GameUlti.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

using EventName = AnalyticNameEvent;
using Name = AnalyticNameParameter;

/// "<id>:<level>", with level 0 for a card that is not owned.
std::string CardAndLevel(const std::string& cardId, int levelsAhead) {
  const auto owned = OwnedCard(cardId);
  // An owned card at level 3 gives "<id>:3" with levelsAhead 0 and "<id>:4" with 1. For a card
  // that is not owned, levelsAhead has no effect.
  return fmt::format("{}:{}", cardId, owned ? owned->level + levelsAhead : 0);
}

}  // namespace

void LogCardDetails(const std::string& cardId) {
  LogPlayerEvent(EventName::card_details,
                 {{Name::card_details, CardAndLevel(cardId, 0)}, {Name::talent, GameUlti::GetTalentScore()}});
}

void LogCardUpgrade(const std::string& cardId) {
  // One level ahead because the save still holds the old one: a step from 3 to 4 is reported as 4.
  LogPlayerEvent(EventName::card_upgrade,
                 {{Name::card_details, CardAndLevel(cardId, 1)}, {Name::talent, GameUlti::GetTalentScore()}});
}

void LogUpgradeLacksCoins(const std::string& cardId) {
  // The level is the one the player could not pay for, and it travels under content_id, not
  // card_details.
  LogPlayerEvent(EventName::shop_not_enough_coin,
                 {{Name::talent, GameUlti::GetTalentScore()}, {Name::content_id, CardAndLevel(cardId, 1)}});
}

void LogCardSwitch(const std::string& oldCardId, const std::string& newCardId) {
  // Deck, card taken out, card put in. The deck id is the raw one from the save; the deck's tab
  // shows it one higher.
  const std::string change = fmt::format("{}:{}:{}", CurrentSave().idDeck, oldCardId, newCardId);
  LogPlayerEvent(EventName::card_switch, {{Name::talent, GameUlti::GetTalentScore()}, {Name::card_details, change}});
}

void LogTutorialCardOpened() { LogPlayerEvent(EventName::tutorial_card_open); }

void LogTutorialCardDetails() { LogPlayerEvent(EventName::tutorial_card_details); }

void LogTutorialCardUpgraded() { LogPlayerEvent(EventName::tutorial_card_upgrade); }

}  // namespace qv
