/*
 * Drives the season's header: the countdown runs in Update, while the token bar and prize are
 * redrawn on setup and whenever progress is announced. A redraw reads the current level from the
 * save, sets or tweens the bar, and ends in ShowTokens, which decides whether the prize can be
 * claimed. A claim pays the level, saves the game and asks for the quest badges to be refreshed.
 */
#include "game/progression/quests/TitleSeasonalQuestItem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Reward.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigItem.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/Observer.h"
#include "game/progression/NotificationPrompt.h"
#include "game/progression/quests/QuestRules.h"
#include "game/progression/quests/UIQuestInfo.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr int kPromptFromSeasonLevel = 2;

// A reward text that does not parse becomes a default Reward, which PayLevel checks for before it
// pays.
Reward RewardOf(const LevelSeasonalData& level) { return ParseReward(level.reward).value_or(Reward{}); }

void CountTowardNotificationPrompt(GameSave& save) {
  // Counts down on each call and asks for the prompt from zero on. Set to 3, the counter goes 2,
  // 1, 0 and the third call asks. While the prompt is refused the counter is not refilled, so the
  // next call asks again.
  if (--save.countSeasonalQuestRequestNotification > 0 || !MakeNotificationPromptDue(kPromptFromSeasonLevel)) return;
  save.countSeasonalQuestRequestNotification = ConfigDefault::Instance()->countSeasonalQuestRequestNotification;
}

}  // namespace

void TitleSeasonalQuestItem::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_SEASONAL_QUEST_PROGRESS, &TitleSeasonalQuestItem::UpdateSeasonalQuestProgress);
}

void TitleSeasonalQuestItem::Update() {
  // The countdown starts at -1, so no text is written before OnSetup has found a season, and none
  // after the time has run out.
  if (countdown < 0) return;
  countdown -= Time::Delta();
  txtCountdown->SetText(SeasonCountdownText(countdown));
}

void TitleSeasonalQuestItem::OnSetup() {
  // Zero means that no season runs. The event data is read only inside this branch, as it may be
  // empty otherwise.
  if (const double timeLeft = CountdownManager::Instance()->InitQuest(); timeLeft != 0) {
    countdown = timeLeft;
    txtTitle->SetText(RemoteConfigManager::seasonalEventData->title);
    txtCountdown->SetText(SeasonLengthText(timeLeft));
  }
  UpdateSeasonalQuestProgress(false);
}

void TitleSeasonalQuestItem::UpdateSeasonalQuestProgress(bool animate) {
  // A tween still running would go on writing its old amounts over the new ones.
  filling_.Kill();
  const GameSave& save = CurrentSave();
  const LevelSeasonalData* level = CurrentSeasonLevel(save);
  goBtnReward->SetActive(level != nullptr);
  // Without a current level there is no `exp` to measure against, so the bar is shown full and
  // without a count.
  if (!level) {
    txtProgress->SetText({});
    imgProgress->SetFillAmount(1);
    return;
  }
  const Reward reward = RewardOf(*level);
  imgReward->SetSprite(ConfigItem::Instance()->GetItemGameDataById(reward.id).spriteItem);
  txtReward->SetText(fmt::format("x{}", reward.amount));

  const float fill = FractionOf(save.progressLevelSeasonalQuest, level->exp);
  if (!animate) {
    imgProgress->SetFillAmount(fill);
    return ShowTokens();
  }
  // Compares with the bar as it is on screen: going from 0.8 to 1 logs the completed level, while
  // a redraw that finds the bar already full does not.
  if (fill >= 1 && imgProgress->FillAmount() < 1) {
    LogPlayerEvent(AnalyticNameEvent::quest_level_complete, {{AnalyticNameParameter::level, save.levelSeasonalQuest}});
  }
  // Starts from the amount on screen, so a tween cut short carries on without a jump. The count
  // and the claim mark wait for its end.
  filling_ = TweenValue(this, imgProgress->FillAmount(), fill, kFillSeconds, [this](float amount) {
               imgProgress->SetFillAmount(amount);
             }).OnComplete({this, &TitleSeasonalQuestItem::ShowTokens});
}

void TitleSeasonalQuestItem::ShowTokens() {
  const GameSave& save = CurrentSave();
  const LevelSeasonalData* level = CurrentSeasonLevel(save);
  if (level) txtProgress->SetText(fmt::format("{}/{}", save.progressLevelSeasonalQuest, level->exp));
  goClaim->SetActive(HasSeasonLevelToClaim(save));
  goBtnReward->SetEnabled(HasSeasonLevelToClaim(save));
}

void TitleSeasonalQuestItem::ClaimSeasonalLevel() {
  GameSave& save = CurrentSave();
  // The tile can be clicked before the level is full, so the check is repeated here. The steps
  // below run either way.
  if (HasSeasonLevelToClaim(save)) PayLevel(*CurrentSeasonLevel(save));
  CountTowardNotificationPrompt(save);
  GameSaveManager::Save();
  Notify(ObserverNameEvent::UPDATE_NOTIFY_QUEST);
}

void TitleSeasonalQuestItem::PayLevel(const LevelSeasonalData& level) {
  GameSave& save = CurrentSave();
  // Logged before the level is claimed in the save, so the event carries the number of the level
  // being paid.
  LogPlayerEvent(AnalyticNameEvent::quest_level_claim, {{AnalyticNameParameter::level, save.levelSeasonalQuest},
                                                        {AnalyticNameParameter::level_reward, level.reward}});
  const Reward reward = RewardOf(level);
  if (reward.amount == 0 || reward.id.empty()) return goBtnReward->SetActive(false);

  // `reward` ends with this method, so the callback keeps its own copy of the id.
  const auto fly = [this, id = reward.id] { GameUlti::PlayAnimationCurrencyFly(id, goBtnReward->GetNode()); };
  save.ClaimReward(Split(level.reward, '-'), /*isEnableTopBar=*/false, /*isShowUIClaim=*/true, {this, fly});
  save.ClaimSeasonalLevel();
  save.SaveAchievementGame(AchievementGameIndex::LevelSeasonal, 1);
}

void TitleSeasonalQuestItem::OnInfoQuestClicked() { UIQuestInfo::Open(); }

}  // namespace qv
