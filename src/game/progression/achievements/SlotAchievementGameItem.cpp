/*
 * Shows one achievement in a list cell and pays its reward on a claim. OnSetup reads the saved
 * step and the table's record, and keeps the reward and item in fields; a click pays from those
 * fields, so a setup must come first. The claim ends with the notification that Awake listens for,
 * which runs OnSetup again on the same id and shows the state after the claim.
 */
#include "game/progression/achievements/SlotAchievementGameItem.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigItem.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

/// The reward id that an achievement's item pays as; empty for an item that pays nothing.
std::string PaidAs(const std::string& item) {
  // Matched by substring, and the first match wins: "Coin_2" pays as "Coin". The amount comes from
  // the reward, not from the id.
  if (Contains(item, "Coin")) return "Coin";
  if (Contains(item, "Gem")) return "Gem";
  if (Contains(item, "Rare")) return "CardRare";
  return Contains(item, "Epic") ? "CardEpic" : "";
}

}  // namespace

void SlotAchievementGameItem::Awake() {
  // One achievement's reward can advance another.
  Listen(this, ObserverNameEvent::UPDATE_NOTIFY_QUEST, &SlotAchievementGameItem::Refresh);
}

void SlotAchievementGameItem::OnSetup(std::string id) {
  idAchievement = std::move(id);
  const AchievementGameItem& record = ConfigAchievementGame::Instance()->GetAchievementGameByID(idAchievement);
  const AchievementGameSaveData& data = *CurrentSave().GetAchievementGameData(idAchievement);
  // The saved index counts claimed steps, so it can equal the number of steps once all are done.
  // It is held within the discs: with five of them, an index of 5 still shows step 4, the diamond.
  const int step = std::clamp(data.indexAchievementItem, 0, Count(lsSpriteDisk) - 1);
  imgDisk->SetSprite(lsSpriteDisk[step]);
  for (int index = 0; index < Count(lsGoDisks); ++index) lsGoDisks[index]->SetActive(index < data.indexAchievementItem);
  txtTitle->SetText(record.GetTitleAchievement(step));
  txtDescription->SetText(record.GetDescriptionAchievement(step));

  if (data.indexAchievementItem >= record.GetLengthAchievement()) {
    // The item keeps its old value here, so the zero is what tells OnClaimedClicked that there is
    // nothing to grant.
    reward = 0;
    return goal.Show(StatusAchievementItem::Completed, data.progress, data.target);
  }
  reward = record.GetRewardAchievement(step);
  item = record.GetRewardItemAchievement(step);
  ShowReward();
  goal.Show(data.claimReward ? StatusAchievementItem::Claim : StatusAchievementItem::Gems, data.progress, data.target);
}

void SlotAchievementGameItem::ShowReward() {
  for (Label* label : {txtReward, txtRewardClaim}) label->SetText(std::to_string(reward));
  if (item.empty()) return;
  for (Image* image : {imgItem, imgItemClaim})
    image->SetSprite(ConfigItem::Instance()->GetItemGameDataById(item).spriteItem);
}

void SlotAchievementGameItem::OnClaimedClicked() {
  GameSave& save = CurrentSave();
  const AchievementGameSaveData& data = *save.GetAchievementGameData(idAchievement);
  if (!data.claimReward) return;
  // Logged ahead of the claim, while the index still names the step being claimed.
  LogPlayerEvent(
      AnalyticNameEvent::achievement_claim,
      {{AnalyticNameParameter::achievement_details, fmt::format("{}:{}", idAchievement, data.indexAchievementItem)},
       {AnalyticNameParameter::level_reward, fmt::format("{}:{}", item, reward)}});
  // Granted first, so that the claim writes the step and its reward together.
  if (reward != 0 && !item.empty()) Grant();
  save.ClaimAchievementGameReward(idAchievement);
  Notify(ObserverNameEvent::UPDATE_NOTIFY_QUEST);
}

void SlotAchievementGameItem::Grant() {
  const std::string id = PaidAs(item);
  if (id == "Coin") PlaySound(SoundIndex::CollectCoin);
  if (id == "Gem") {
    Log::Info("add gem: {}", reward);
    PlaySound(SoundIndex::CollectGem);
  }
  // The id is captured by value, so the animation does not depend on this method's local still
  // being there.
  const auto fly = [this, id] { GameUlti::PlayAnimationCurrencyFly(id, txtRewardClaim->GetNode()); };
  CurrentSave().ClaimReward({fmt::format("{}:{}", id, reward)}, /*isEnableTopBar=*/false, /*isShowUIClaim=*/true,
                            {this, fly});
}

}  // namespace qv
