/*
 * Runs one state at a time and passes the frame hooks to it. A switch made in the system's own
 * hook takes effect in the same frame, because curState is read afterwards.
 */
#include "game/framework/fsm/FSMSystem.h"

namespace qv {

void FSMSystem::AddState(FSMState* state) {
  lsStates.push_back(state);
  if (lsStates.size() > 1) return;
  curState = state;
  state->OnEnter();
}

void FSMSystem::GotoState(FSMState* state) { SwitchTo(state).OnEnter(); }
void FSMSystem::GotoState(FSMState* state, const std::any& data) { SwitchTo(state).OnEnter(data); }

void FSMSystem::FixedUpdate() {
  OnSystemFixedUpdate();
  if (curState) curState->OnFixedUpdate();
}

void FSMSystem::Update() {
  OnSystemUpdate();
  if (curState) curState->OnUpdate();
}

void FSMSystem::LateUpdate() {
  OnSystemLateUpdate();
  if (curState) curState->OnLateUpdate();
}

// The old state exits while it is still current, and the new one is entered only after it has
// become current. The state must not be null.
FSMState& FSMSystem::SwitchTo(FSMState* state) {
  if (curState) curState->OnExit();
  curState = state;
  return *state;
}

}  // namespace qv
