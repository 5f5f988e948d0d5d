#pragma once

#include <string>

namespace qv::drive {

class Session;

/// Fails the run when the game is in a state that no player should be able to bring about.
class Watchdog {
 public:
  explicit Watchdog(Session& session) : session_(session) {}

  /// Once after each action.
  void Check();

 private:
  void CheckWayOut();

  Session& session_;
  std::string scene_;
  int actionsAway_ = 0;
};

}  // namespace qv::drive
