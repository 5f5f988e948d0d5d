#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "game/cards/packs/PackOpening.h"

namespace qv {

class CardOpenPack;
class Label;
class LayoutGroup;
class NodeSpec;
class SkeletonGraphic;

/// The closed pack waits for a tap, bursts open, and its cards rise one after another.
class UIOpenPackUpdate : public PackOpening {
 public:
  void OnSetUp(const UIParamRef& param) override;
  /// Also ends the reveal early.
  void OnCloseClick() override;

  void OnOpenNowClicked();
  void AutoOpenPack(float timer);
  void ChangeSkin(const std::string& skinName);

  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<Label> txtPackName;
  Ref<Node> rectTrail;
  Vec2 defaultPosTrail{0, 0}, desPosTrail{0, 0};
  Ref<LayoutGroup> layoutGroup;
  // One of each for every slot.
  std::vector<Ref<Node>> lsGoSlotCards, lsVFXOpenCards;
  std::vector<Ref<CardOpenPack>> lsCardOpenPacks;
  std::vector<Ref<Label>> lsTxtNumbers;
  std::vector<Ref<Node>> lsGoBtnOpenPacks;
  Ref<Node> goBtnSkip, goVFXOpenPack, goHandTouch;

 private:
  void ShowClosedPack();
  Routine OpenAfter(float timer);
  Routine ShowAnimationCard();
  Routine RevealCard(int slot);

  RoutineHandle autoOpenRoutine;
  Tween sweep_;
  bool isOpened_ = false;
};

NodeSpec OpenPackUpdateView(UIOpenPackUpdate& ui);
/// Sizes the row for that many cards, and folds a long one into two lines.
void ArrangePackSlots(UIOpenPackUpdate& ui, int count);

}  // namespace qv
