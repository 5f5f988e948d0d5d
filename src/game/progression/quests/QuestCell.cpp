/*
 * Shows one quest row and carries out what its buttons lead to. OnSetup is left to subclasses,
 * which can use Show to fill the row. Each cell listens for UPDATE_NOTIFY_QUEST and runs OnSetup
 * again with its idQuest, so one event refreshes every listening row. PresentClaim sends that
 * event itself.
 */
#include "game/progression/quests/QuestCell.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/clock/CountdownManager.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/ShopParams.h"
#include "game/framework/screens/UIManager.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/progression/quests/SeasonLooks.h"
#include "game/progression/quests/TitleSeasonalQuestItem.h"
#include "game/progression/quests/UIQuest.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

const char* SeasonToken() { return kSeasonLooks[KnownSeasonType(CountdownManager::Instance()->indexTypeQuest)].token; }

void PointAtBattleButton() {
  // The hub is shown first, since FindVisible is asked for it right after.
  Screens()->ShowUI(UIIndex::UIMainMenu);
  UIMainMenu* hub = UIMainMenu::FindVisible();
  // Switched off and on again, so that the second call is a change even if it was on already.
  hub->EnableGoPVP(false);
  hub->EnableGoPVP(true);
}

}  // namespace

void QuestCell::Awake() { Listen(this, ObserverNameEvent::UPDATE_NOTIFY_QUEST, &QuestCell::Refresh); }

void QuestCell::Show(Quest quest) {
  quest_ = std::move(quest);
  // "Win {0} battles" with a target of 5 becomes "Win 5 battles".
  txtTitle->SetText(Replace(quest_.description, "{0}", std::to_string(quest_.target)));
  txtReward->SetText(std::to_string(quest_.tokenReward));
  imgIcon->SetSprite(quest_.spriteIcon);
  imgIconToken->SetSprite(SeasonToken());
  // Progress is shown within 0 and the target: with a target of 10, 12 appears as 10 and -1 as 0.
  goal.Show(quest_.status, std::max(0, std::min(quest_.progress, quest_.target)), quest_.target);
}

void QuestCell::LogQuest(std::string_view event) const {
  LogPlayerEvent(event, {{AnalyticNameParameter::quest_details, fmt::format("{}:{}", quest_.id, quest_.target)}});
}

void QuestCell::PresentClaim() {
  // Sent before the check for a visible quest screen, so the rows refresh even when the sound and
  // the flying tokens are left out.
  Notify(ObserverNameEvent::UPDATE_NOTIFY_QUEST);
  const UIQuest* screen = UIQuest::FindVisible();
  if (!screen) return;
  PlaySound(SoundIndex::Claim);
  UIManager::Instance()->coinsManager->SetTarget(imgIconToken->GetNode(), screen->goTitle->transIconToken,
                                                 SeasonToken());
}

void QuestCell::FollowDirection() {
  BarControl& bar = *BarControl::Find();
  bar.EnableBar(true);
  // The shop directions share one call, which passes the direction on so that the shop can tell
  // them apart. A value without a case opens nothing, but the quest screen still closes.
  switch (quest_.directionQuest) {
    case DirectionQuestEnum::Shop_Treasure:
    case DirectionQuestEnum::Shop_Coin:
    case DirectionQuestEnum::Shop_Pack:
      bar.OnShopDirection({.directionQuestEnum = quest_.directionQuest});
      break;
    case DirectionQuestEnum::Card:
      bar.OnCardClicked();
      break;
    case DirectionQuestEnum::PVE:
      bar.OnSongClicked();
      break;
    case DirectionQuestEnum::PVP:
      PointAtBattleButton();
      break;
  }
  Screens()->HideUI(UIIndex::UIQuest);
}

}  // namespace qv
