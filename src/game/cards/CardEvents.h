#pragma once

#include <string>

// The analytics events of the card screens. Those with the talent score go out before the change that they report.

namespace qv {

void LogCardDetails(const std::string& cardId);
void LogCardUpgrade(const std::string& cardId);
void LogUpgradeLacksCoins(const std::string& cardId);
void LogCardSwitch(const std::string& oldCardId, const std::string& newCardId);

void LogTutorialCardOpened();
void LogTutorialCardDetails();
void LogTutorialCardUpgraded();

}  // namespace qv
