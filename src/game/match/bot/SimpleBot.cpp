/*
 * Gives the bot a fixed share of what the player scores. Each scoring event enters the score state
 * with the scaled points, which adds them and returns to idle at once; the simulating bot turns
 * this off.
 */
#include "game/match/bot/SimpleBot.h"

#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv {

void SimpleBotScoreState::OnEnter(const std::any& data) {
  // The cast throws unless the state is entered with exactly a double.
  GameController::Instance()->Stats().UpdateScoreBot(std::any_cast<double>(data));
  parent->GotoState(&parent->idleState);
}

void SimpleBot::Awake() { Listen(this, ObserverNameEvent::SIMPLE_BOT_ACTION, &SimpleBot::OnPlayerScored); }

void SimpleBot::OnSystemStart() {
  AddState(&idleState);
  AddState(&scoreState);
}

void SimpleBot::OnPlayerScored(double points) {
  const GameController* match = GameController::Instance();
  if (match && !match->IsSimulatorBot()) GotoState(&scoreState, points * deltaScore);
}

}  // namespace qv
