#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Toggle;
class ToggleGroup;

struct ToggleItem {
  Ref<Toggle> toggle;
  /// Shown while the toggle is on; may be empty.
  Ref<Node> target;
  Event<> onToggleOn;
};

/// Shows one panel for each toggle of a group.
class ToggleGroupHandler : public Component {
 public:
  void SetToggleOn(int index);
  void SetToggleOn(Toggle* toggle);
  void OnToggleChanged(const ToggleItem& item, bool isOn);

  void Start() override;

  /// By default one on this node.
  Ref<ToggleGroup> toggleGroup;
  std::vector<ToggleItem> toggleItems;
};

}  // namespace qv
