#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;
class PackSlotItem;

/// Lists what a pack holds.
class UIPackInformation : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;

  std::vector<Ref<PackSlotItem>> lsSlotCards;
};

NodeSpec PackInformationView(UIPackInformation& ui);

}  // namespace qv
