#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/cards/packs/PackOpening.h"
#include "game/data/GameEnums.h"

namespace qv {

class CardOpenPack;
class Label;
class NodeSpec;
class SkeletonGraphic;
class SlotCardLibraryItem;

/// The other way to open a pack: it is slit at once, and shows its cards one at a time, large.
class UIOpenPack : public PackOpening {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void PlayOpenPack();
  /// Reveals the next card.
  void ShowOpenCard();
  /// Fans out the first three cards.
  void OnOpenNowClicked();

  // Each shows the effect of that rarity alone, or none.
  void EnableVFXPack(std::optional<CharacterRarity> rarity);
  void EnableVFXCard(std::optional<CharacterRarity> rarity);
  void EnableAuraCard(std::optional<CharacterRarity> rarity);

  Ref<SkeletonGraphic> skeletonAnimation, skeletonAnimationShadow;
  Ref<Node> rectPack, rectTrail, goExplose;
  Vec2 posTrail{0, 0};
  Ref<CardOpenPack> cardOpenPack;
  Ref<Node> goCard, goCount;
  Ref<SlotCardLibraryItem> slotCardLibraryItem;
  Ref<Label> txtNumber, txtNameCard, txtRarity, txtCountCard;
  Ref<Node> goBtnOpenPack, goBtnOpenCard, goBtnSkip, goButtonContinue;
  /// By rarity.
  std::vector<Ref<Node>> lsVFXCards, lsVFXPacks, lsVFXAuras;
  /// The template of the fanned-out cards, and their parent.
  Ref<SlotCardLibraryItem> cardLibraryItem;
  Ref<Node> transParentOpenAllCard;

 private:
  Routine ShowPack();
  Routine ShowOpenPack();
  Routine ShowAnimationCard();
  void AnnounceCard();
  void PresentCard();
  void PlayOnBoth(const char* animation, bool loop);
  int CardsLeft() const;

  /// Of the next card to reveal.
  int index = 0;
  bool isShowExplode = false;
  bool canTouch = false;
  RoutineHandle reveal_;
};

NodeSpec OpenPackView(UIOpenPack& ui);

}  // namespace qv
