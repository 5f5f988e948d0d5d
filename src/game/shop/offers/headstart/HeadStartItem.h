#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Label;
class SlotCardLibraryItem;

/// One tier of a head start: the copies and coins for a number of level-ups.
class HeadStartItem : public Component {
 public:
  void OnSetup(const std::string& idCard, int levelBonus);
  void EnableOutline(bool isEnable);
  int FlagValue() const { return flagValue; }
  int CoinValue() const { return coinValue; }

  Ref<Label> txtCoin, txtLevelBonus, txtFlagBonus;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  Ref<Node> goOutline;

 private:
  int flagValue = 0;
  int coinValue = 0;
};

}  // namespace qv
