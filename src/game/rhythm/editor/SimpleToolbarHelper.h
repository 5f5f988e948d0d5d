#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {
class Button;
class Label;
}  // namespace qv

namespace qv::Tessaline {

/// Tabs of which at most one is open. Clicking the open one closes it.
class SimpleToolbarHelper : public Component {
 public:
  struct Tab {
    void SetActive(bool active) const;

    Ref<Button> button;
    Ref<Label> label;
    /// The panel that it shows.
    Ref<Node> controlTarget;
    std::string labelText;
  };

  void OpenAt(int index);
  void CloseEverthing();

  void Start() override;

  /// None when negative.
  int defaultTab = -1;
  std::vector<Tab> tabs;

 private:
  void Toggle(int index);
};

/// A copy of a hidden row as the last one under `container`, named and labelled with `text`.
Node& AddRow(const Node& prefab, Node& container, const std::string& text);

}  // namespace qv::Tessaline
