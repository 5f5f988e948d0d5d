#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class SlotCardLibraryItem;

/// One entry of the new-card popup.
class NewCardItem : public Component {
 public:
  void OnSetup(const std::string& id);

  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  Ref<Label> txtName, txtSkill, txtSkillDetail;
  /// By rarity.
  std::vector<Ref<Node>> lsGoRaries;
  Ref<Image> imgBand;
};

}  // namespace qv
