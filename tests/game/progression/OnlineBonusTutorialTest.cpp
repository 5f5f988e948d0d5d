/*
 * Opens the online bonus while its countdown is pending, starts its tutorial, and checks that a
 * single tap on Claim carries through to the save on disk.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/progression/bonus/UIOnlineBonus.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

TEST(OnlineBonusTutorialTest, ItsOnePressClaimsTheFirstStepWithoutTheWait) {
  drive::Session session;
  // The countdown is set to 60 so that the wait is still pending when the claim is tapped.
  session.Run("set midgame\n set save countdownOnlineBonus 60\n until started\n tap node \"OnlineBonus\"\n wait 1");
  auto* screen = Screens()->FindUIVisible<UIOnlineBonus>(UIIndex::UIOnlineBonus);
  ASSERT_NE(screen, nullptr);
  screen->StartRoutine(screen->DelayShowTutorial());
  session.Run("wait 0.5");
  GameTutorialManager::Instance()->ShowTutorialByID(TutorialId::kOnlineBonus);
  session.Run(R"(wait 1
                 tap "Claim"
                 until event tutorial_onlinebonus_slot_1 2
                 until disk curIndexOnlineBonus 1 1
                 expect disk Coin 1260)");
}

}  // namespace
}  // namespace qv
