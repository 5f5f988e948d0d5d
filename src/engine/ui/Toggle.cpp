#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace qv {

ToggleGroup* Toggle::GetGroup() const { return group_; }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Remove(this);
  group_ = group;
  if (!group) return;
  group->toggles_.emplace_back(this);
  if (isOn_) SwitchOthersOff(true);
}

// Tapping the choice that is already made confirms it, so that a list of choices can close.
void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (MustStayOn()) return onValueChanged.Invoke(true);
  SetIsOn(!isOn_);
}

void Toggle::Awake() {
  // A clone of one toggle has the group, but the group does not know it yet.
  if (group_) {
    group_->Remove(this);
    group_->toggles_.emplace_back(this);
  }
  ShowState();
}

bool Toggle::MustStayOn() const { return isOn_ && group_ && !group_->allowSwitchOff; }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_ || MustStayOn()) return;
  if (on) SwitchOthersOff(notify);
  Change(on, notify);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!group_) return;
  for (Toggle* other : std::vector(group_->toggles_)) {
    if (other && other != this) other->Change(false, notify);
  }
}

void Toggle::Change(bool on, bool notify) {
  if (std::exchange(isOn_, on) == on) return;
  ShowState();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(isOn_);
  if (offLook) offLook->SetActive(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::AdoptChildren() {
  for (Toggle* toggle : GetNode()->GetAllInChildren<Toggle>(true)) toggle->SetGroup(this);
}

void ToggleGroup::Remove(const Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Toggle* member) { return !member || member == toggle; });
}

}  // namespace qv
