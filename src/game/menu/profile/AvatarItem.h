#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"

namespace qv {

class Image;
class UIAvatar;
struct Sprite;

/// One face of the avatar picker, grey until its card is owned.
class AvatarItem : public Component {
 public:
  void Awake() override;
  void OnSetup(const std::string& id, const UIAvatar& parent);
  void OnChooseClicked();
  void SelectAvatarCallback(const std::string& id) { EnableGoSelect(id == idCard); }
  void EnableGoSelect(bool show);
  const Sprite* GetAvatarSprite() const;

  Ref<Image> imgCard;
  Ref<Node> goSelect, goLock;
  std::string idCard;
  bool isUnlocked = false;
};

/// A row of them.
class CellViewAvatarItem : public CellView {
 public:
  void OnSetup(std::span<const std::string> ids, const UIAvatar& parent);

  std::vector<Ref<AvatarItem>> lsAvatarItems;
};

}  // namespace qv
