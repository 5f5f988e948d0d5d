/*
 * Builds a skin at run time by copying a template skin and replacing the attachments that the
 * hooks name with the hooks' sprites. Setting a card or a frame changes a hook's sprite, and a
 * rebuild turns the hooks into the worn skin. Setting the card first and then the frame shows both
 * and starts the reveal. Optimizing belongs after that, since a later rebuild wears an unpacked
 * skin again.
 */
#include "game/cast/cardart/SkeletonChangeSkin.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/cast/cardart/PlayAnimationSkeleton.h"
#include "game/data/tables/ConfigCardGraphic.h"

namespace qv {
namespace {

constexpr int kMaxAtlasSide = 1024;
constexpr int kAtlasGap = 2;

}  // namespace

void SkeletonChangeSkin::OnSetupFrame(CharacterRarity characterRarity, bool isPlayExplode) {
  // The rarity's number is the index, so the list needs an entry for it; `at` throws otherwise.
  lsEquipHooks.at(kFrameHook).spriteSkin = lsSpriteFrames.at(static_cast<int>(characterRarity));
  SetData();
  GetNode()->Get<PlayAnimationSkeleton>()->OnSetup(isPlayExplode);
}

void SkeletonChangeSkin::OnSetCard(std::string_view idCard) {
  Log::Info("OnSetCard: {}", idCard);
  const CardGraphicData& graphic = ConfigCardGraphic::Instance()->GetCardGraphicDataByID(idCard);
  SetData();
  lsEquipHooks.at(kCardHook).spriteSkin = Sprite::Find(graphic.spriteCard);
}

void SkeletonChangeSkin::SetData() {
  if (!skeletonDataAsset) return;
  // A new skin each time, so that no attachment of an earlier card is left over.
  equipsSkin = std::make_shared<SkeletonSkin>(SkeletonSkin{"Equips"});
  if (const auto templateSkin = skeletonDataAsset->FindSkin(templateSkinName)) equipsSkin->AddAll(*templateSkin);
  skeletonAnimation->Wear(equipsSkin);
  for (const EquipHook& hook : lsEquipHooks) EquipUI(hook);
  RefreshSkeletonAttachments();
}

void SkeletonChangeSkin::OptimizeSkin() {
  if (!skeletonDataAsset) return;
  SkeletonSkin collectedSkin{"Collected skin"};
  collectedSkin.AddAll(*skeletonDataAsset->FindSkin(SkeletonData::kDefaultSkin));
  if (equipsSkin) collectedSkin.AddAll(*equipsSkin);

  auto repacked = std::make_shared<SkeletonSkin>(collectedSkin.Repacked("Repacked skin", kMaxAtlasSide, kAtlasGap));
  // Read before `repacked` is moved from below.
  runtimeAtlas = repacked->atlas;
  skeletonAnimation->Wear(std::move(repacked));
  RefreshSkeletonAttachments();
}

void SkeletonChangeSkin::EquipUI(const EquipHook& hook) {
  const int slotIndex = skeletonDataAsset->FindSlot(hook.slotSkeleton);
  // A hook whose slot the skeleton lacks is passed over.
  if (slotIndex >= 0) Equip(slotIndex, hook.templateAttachment, GenerateAttachmentFromEquipAsset(slotIndex, hook));
}

Attachment SkeletonChangeSkin::GenerateAttachmentFromEquipAsset(int slotIndex, const EquipHook& hook) const {
  const auto templateSkin = skeletonDataAsset->FindSkin(templateSkinName);
  const Attachment* placeholder = templateSkin ? templateSkin->Find(slotIndex, hook.templateAttachment) : nullptr;
  // Works on a copy, so the template's placeholder can serve the next rebuild. Without a
  // placeholder, a default attachment takes the sprite.
  return (placeholder ? *placeholder : Attachment()).RemappedTo(hook.spriteSkin);
}

void SkeletonChangeSkin::Equip(int slotIndex, const std::string& attachmentName, const Attachment& attachment) {
  equipsSkin->Set(slotIndex, attachmentName, attachment);
}

void SkeletonChangeSkin::RefreshSkeletonAttachments() { skeletonAnimation->Refresh(); }

}  // namespace qv
