#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;

/// The hub's button of the online bonus, with the next reward and the time until it.
class OnlineBonusWidget : public Component {
 public:
  void Awake() override;
  void ShowIconOnlineBonus();
  bool IsClaimable() const;

  Ref<Label> txtCountdown;
  Ref<Image> imgProgressOnlineBonus, imgIconOnlineBonus;
  Ref<Node> goProgressOnlineBonus, goDoneOnlineBonus, goNotifyOnlineBonus;
  Color defaultColor, colorClaim;

 private:
  Routine CountDown(int totalSeconds);

  RoutineHandle onlineBonusRoutine;
};

}  // namespace qv
