#pragma once

#include "game/framework/fsm/FSMSystem.h"

namespace qv {

class SimpleBot;

struct SimpleBotIdleState : FSMState {};

/// Entered with the points to add, and left at once.
struct SimpleBotScoreState : FSMState {
  explicit SimpleBotScoreState(SimpleBot* parent) : parent(parent) {}
  void OnEnter(const std::any& data) override;

  SimpleBot* parent;
};

/// The bot whose points follow the player's.
class SimpleBot : public FSMSystem {
 public:
  /// Its points for each of the player's.
  float deltaScore = 0;
  SimpleBotIdleState idleState;
  SimpleBotScoreState scoreState{this};

  void Awake() override;
  void OnSetup(float factor) { deltaScore = factor; }

 private:
  void OnSystemStart() override;
  void OnPlayerScored(double points);
};

}  // namespace qv
