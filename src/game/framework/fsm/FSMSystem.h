#pragma once

#include <any>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class FSMState {
 public:
  virtual ~FSMState() = default;

  virtual void OnEnter() {}
  virtual void OnEnter(const std::any& /*data*/) {}
  virtual void OnExit() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
};

/// Passes each frame hook to its own hook and then to the current state. The states are members of the derived class.
class FSMSystem : public Component {
 public:
  FSMSystem() = default;
  FSMSystem(const FSMSystem&) = delete;

  /// The first state added is entered.
  void AddState(FSMState* state);
  /// Going to the current state leaves it and enters it again.
  void GotoState(FSMState* state);
  void GotoState(FSMState* state, const std::any& data);
  FSMState* CurrentState() const { return curState; }

  void Start() final { OnSystemStart(); }
  void FixedUpdate() final;
  void Update() final;
  void LateUpdate() final;

 protected:
  virtual void OnSystemStart() {}
  virtual void OnSystemFixedUpdate() {}
  virtual void OnSystemUpdate() {}
  virtual void OnSystemLateUpdate() {}

 private:
  FSMState& SwitchTo(FSMState* state);

  std::vector<FSMState*> lsStates;
  FSMState* curState = nullptr;
};

}  // namespace qv
