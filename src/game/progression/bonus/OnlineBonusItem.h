#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;
class NodeSpec;
class UIOnlineBonus;

struct OnlineBonusItemData {
  int index = 0;
  std::string reward;
};

/// One timed step of the online bonus: locked, then waiting, claimable and claimed.
class OnlineBonusItem : public Component {
 public:
  /// How long a piece of the track takes to fill.
  static constexpr float kFillSeconds = 0.1f;

  void OnSetup(UIOnlineBonus* ui, OnlineBonusItemData data);
  void ShowStatusItem();
  void EnableButton(bool isEnable);
  void OnClaimClicked();
  /// Only for the current step, and once. It does not wait for the countdown.
  void ClaimReward();
  void OnClaimNowClicked();

  Ref<Node> goChecked, goSelect, goNormal, goLocked, goCountdown;
  Ref<Node> templateItem, transContentItem, transContentLockedItem;
  Ref<Label> txtCountdown, txtIndex;
  /// The track from this step to the next.
  Ref<Image> imgProgress;
  Ref<Button> btnClaimTutorial, btnClaimNow;
  Ref<Node> goBtnClaim;
  Ref<UIOnlineBonus> uiOnlineBonus;
  OnlineBonusItemData onlineBonusItemData;

 private:
  bool IsCurrent() const;
  /// The fill while this is the step claimed last.
  float FillWhenClaimed() const;
  Routine CountdownOffer();
  void FillAndPay();
  void Pay();

  RoutineHandle countdown_;
  bool isClaiming_ = false;
};

NodeSpec OnlineBonusItemView(OnlineBonusItem& cell);

}  // namespace qv
