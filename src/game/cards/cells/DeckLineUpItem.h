#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Label;
class Toggle;

/// One tab of the deck selector. Turning on, it makes its deck the save's and announces "UPDATE_TEAM_LINE_UP".
class DeckLineUpItem : public Component {
 public:
  void OnSetup(int id);
  /// A screen calls it with true for the saved deck when it opens.
  void OnValueToggleChanged(bool isOn);

  Ref<Toggle> toggle;
  Ref<Node> goSelected;
  Ref<Label> txtId;
  int idDeck = 0;

 private:
  void OnToggled(bool isOn);
};

}  // namespace qv
