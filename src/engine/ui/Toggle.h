#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace qv {

class ToggleGroup;

class Toggle : public Control {
 public:
  Toggle() { pressedScale = kSunkScale; }

  Event<bool> onValueChanged;
  /// Shown only while it is on, and only while it is off. Either may be empty.
  Ref<Node> onLook;
  Ref<Node> offLook;

  bool IsOn() const { return isOn_; }
  /// Switching on first switches off the rest of its group. The one that is on in a group cannot be switched off.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* GetGroup() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  bool MustStayOn() const;
  void Set(bool on, bool notify);
  void SwitchOthersOff(bool notify);
  void Change(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

/// At most one of its toggles is on. They join it with `Toggle::SetGroup`.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  /// The one that is on, or null.
  Toggle* ActiveToggle() const;
  /// Makes every toggle under its node join.
  void AdoptChildren();

 private:
  friend class Toggle;

  void Remove(const Toggle* toggle);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace qv
