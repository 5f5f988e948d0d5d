#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/skeletal/SkeletonData.h"
#include "game/data/GameEnums.h"

namespace qv {

class SkeletonGraphic;

struct EquipHook {
  const Sprite* spriteSkin = nullptr;
  std::string slotSkeleton;
  /// The placeholder that the picture stands in for.
  std::string templateAttachment;
};

/// Dresses the one card skeleton as a given card, by a skin made from a template.
class SkeletonChangeSkin : public Component {
 public:
  static constexpr int kFrameHook = 0;
  static constexpr int kCardHook = 1;

  Ref<SkeletonGraphic> skeletonAnimation;
  std::string templateSkinName;
  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  std::vector<EquipHook> lsEquipHooks;
  /// By rarity.
  std::vector<const Sprite*> lsSpriteFrames;
  /// Made by `OptimizeSkin`.
  std::shared_ptr<const Texture> runtimeAtlas;

  /// Shows the rarity's frame and starts the reveal.
  void OnSetupFrame(CharacterRarity characterRarity, bool isPlayExplode);
  /// The card's picture shows from the next call of this or of `OnSetupFrame`.
  void OnSetCard(std::string_view idCard);
  /// Builds the skin afresh from the template and the hooks.
  void SetData();
  /// Repacks what is worn into one texture.
  void OptimizeSkin();

 private:
  void EquipUI(const EquipHook& hook);
  Attachment GenerateAttachmentFromEquipAsset(int slotIndex, const EquipHook& hook) const;
  void Equip(int slotIndex, const std::string& attachmentName, const Attachment& attachment);
  void RefreshSkeletonAttachments();

  std::shared_ptr<SkeletonSkin> equipsSkin;
};

}  // namespace qv
