#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace qv {

class Label;

/// One choice out of a list that opens over the rest of the interface.
class Dropdown : public Control {
 public:
  Dropdown() { pressedScale = kSunkScale; }

  /// Shows the chosen option.
  Ref<Label> caption;
  /// Hidden until the drop-down opens.
  Ref<Node> list;
  /// A hidden node inside `list` with a label in it, cloned for each option.
  Ref<Node> itemTemplate;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);

  int Value() const { return value_; }
  /// Held within the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const;
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Choose(int index);

  std::vector<std::string> options_;
  std::vector<Ref<Node>> items_;
  int value_ = 0;
};

}  // namespace qv
