/*
 * Fills the hub's online bonus button from the save and the remote config. ShowIconOnlineBonus
 * rebuilds its whole state, on an observer event or a hub visit, and starts CountDown while a step
 * is left. The notify node doubles as the claimable state: a rebuild switches it off, the end of
 * the countdown switches it on, and IsClaimable reads it.
 */
#include "game/menu/hub/OnlineBonusWidget.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Pieces.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigItem.h"
#include "game/framework/Observer.h"
#include "game/framework/ObserverNameEvent.h"

namespace qv {
namespace {

constexpr const char* kSeveralRewardsSprite = "gift";

std::string RewardSprite(const std::string& reward) {
  // The part before the first ':' is the item's id, so "12:500" looks up item 12. A "-" in the
  // text, or an item without a sprite, gives the gift instead.
  const std::string& item = ConfigItem::Instance()->GetItemGameDataById(Piece(reward, ':', 0)).spriteItem;
  return Contains(reward, "-") || item.empty() ? kSeveralRewardsSprite : item;
}

}  // namespace

void OnlineBonusWidget::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_REWARD_ONLINE_BONUS, &OnlineBonusWidget::ShowIconOnlineBonus);
}

bool OnlineBonusWidget::IsClaimable() const { return goNotifyOnlineBonus->IsActive(); }

void OnlineBonusWidget::ShowIconOnlineBonus() {
  const GameSave& save = CurrentSave();
  const bool hasStepLeft = save.HasOnlineBonusLeft();
  // An earlier countdown has to end first, or two would write to the same label and bar.
  onlineBonusRoutine.Stop();
  goProgressOnlineBonus->SetActive(hasStepLeft);
  goDoneOnlineBonus->SetActive(!hasStepLeft);
  goNotifyOnlineBonus->SetActive(false);
  imgProgressOnlineBonus->SetFillAmount(1);
  txtCountdown->SetText({});

  const std::vector<OnlineBonusData>& days = RemoteConfigManager::configOnlineBonus.OnlineBonus;
  // A day without rewards keeps the neutral state set above: full bar, empty text, no claim mark.
  if (!HasIndex(days, save.curDayOnlineBonus) || days[save.curDayOnlineBonus].dataRewards.empty()) return;
  const std::vector<OnlineBonusRewardData>& steps = days[save.curDayOnlineBonus].dataRewards;
  const OnlineBonusRewardData& step = hasStepLeft ? steps[save.curIndexOnlineBonus] : steps.back();
  imgIconOnlineBonus->SetSprite(RewardSprite(step.reward));
  if (hasStepLeft) onlineBonusRoutine = StartRoutine(CountDown(step.countdown));
}

Routine OnlineBonusWidget::CountDown(int totalSeconds) {
  imgProgressOnlineBonus->color = defaultColor;
  // The time left comes from CountdownManager on each pass; totalSeconds only scales the bar.
  for (int left; (left = CountdownManager::Instance()->countdownOnlineBonus) > 0;) {
    txtCountdown->SetText(fmt::format("{:02}m{:02}s", left / 60 % 60, left % 60));
    // With 50 of 200 seconds left the bar stands at 0.75. The lower bound of 1 avoids a division
    // by zero.
    imgProgressOnlineBonus->SetFillAmount(1 - static_cast<float>(left) / static_cast<float>(std::max(totalSeconds, 1)));
    co_await Seconds(1);
  }
  imgProgressOnlineBonus->color = colorClaim;
  imgProgressOnlineBonus->SetFillAmount(1);
  txtCountdown->SetText("Claim!");
  goNotifyOnlineBonus->SetActive(true);
}

}  // namespace qv
