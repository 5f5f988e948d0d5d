#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct PackGachaData;

/// One card slot of a pack, as its popups list it.
class PackSlotItem : public Component {
 public:
  Ref<Image> imgCard;
  Ref<Label> txtRarity, txtCopies;
};

/// Shows an item for each of the pack's slots, with its copies after `prefix`, and hides the rest.
void ShowPackSlots(const PackGachaData& pack, const std::vector<Ref<PackSlotItem>>& items, const std::string& prefix);

NodeSpec PackSlotTileView(PackSlotItem& item);
NodeSpec PackSlotRowView(PackSlotItem& item);

}  // namespace qv
