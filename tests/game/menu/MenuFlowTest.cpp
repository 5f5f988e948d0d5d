/*
 * Drives the running game through the menus to check flows that cross several screens. Each test
 * prepares the save, reaches the hub, then mixes scripted taps with direct looks at the game's
 * objects. The session is a member of the fixture, so those objects belong to the game of the
 * current test.
 */
#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/Decks.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

class MenuFlow : public testing::Test {
 protected:
  // The set-up goes after the midgame save, which it amends, and before the start, so that the hub
  // opens with it in place.
  void ReachHub(const std::string& setUp) { session.Run("set midgame\n" + setUp + "\nuntil started\nwait 0.5"); }

  drive::Session session;
};

TEST_F(MenuFlow, TheArenaUnlockClosesWhenTheHubHasGone) {
  ReachHub(R"(set save numberCardUnlock 3
              set save tutorialStepOnBoarding "100-101-102-103")");
  session.Run("expect screen UIFeatureUnlock");
  Screens()->HideUI(UIIndex::UIMainMenu);

  session.Run(R"(until no screen UIFeatureUnlock 3
                 tap "Shop"
                 expect screen UIShop)");
  // Closing for want of a hub must not count as having done the tutorial.
  EXPECT_FALSE(IsTutorialDone(TutorialId::kArena));
}

TEST_F(MenuFlow, TheCollectionOpensWithoutTheTutorialsCard) {
  // The player owns this single card, so the upgrade tutorial finds no card to point at and its
  // target must stay null.
  ReachHub(R"(set save lsCharacterUnlockedDatas [{"idCard": "Ovy_07_C1", "level": 1}])");
  session.Run("tap \"Cards\"\n expect screen UICardCollection");

  EXPECT_FALSE(GameTutorialManager::Instance()->GetTutorialInGroup(TutorialId::kUpgradeCard, 1)->transTargetTutorial);
}

TEST_F(MenuFlow, TheDancersOfABattleAreTheChosenDeckAsItWasLastChanged) {
  ReachHub("");
  GameSave& save = CurrentSave();
  // The deck must be written before DeckCards(1) reads it below. Index 1 is the deck that the
  // screen calls Deck2.
  save.lsDeckIds[1] = "Ovy_25_C1-Ovy_13_C1-Ovy_35_C1-Ovy_23_C1-Ovy_07_C1";
  save.SaveCardGame(CatalogueCard("Ovy_34_SR1"), CharacterRarity::Epic, 1);
  for (const std::string& id : DeckCards(1)) save.SaveCardGame(CatalogueCard(id), CharacterRarity::Common, 1);
  save.lsOfferSaveDatas.clear();

  // Ovy_34_SR1 first replaces the third card, Ovy_35_C1. Then slots 1 and 5 change places, which
  // turns 25-13-34-23-07 into 07-13-34-23-25, the order expected of the dancers.
  session.Run(R"(tap "Cards"
                 tap node "Deck2"
                 tap node "Ovy_34_SR1"
                 tap "Use"
                 tap node "Change3"
                 tap node "Slot1"
                 tap "Switch"
                 tap node "Change5"
                 tap "Home"
                 tap "BATTLE"
                 until scene Gameplay
                 wait 1)");

  const auto& dancers = GameController::Instance()->lsAnimatorCharacters;
  for (size_t slot = 0; const char* card : {"Ovy_07_C1", "Ovy_13_C1", "Ovy_34_SR1", "Ovy_23_C1", "Ovy_25_C1"}) {
    EXPECT_EQ(dancers.at(slot++)->GetNode()->name, CatalogueCard(card).characterID);
  }
}

}  // namespace
}  // namespace qv
