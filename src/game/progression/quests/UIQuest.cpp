/*
 * Runs the quest screen: two pages, of which the quest page has a daily and a seasonal list under
 * the season's header. Opening or switching a tab goes through Select, which shows one page and
 * its highlight, and then fills what has become visible from the save. Currency counters and
 * badges follow observer events while the screen lives. Whether a season runs is decided on
 * opening the quest page and kept in the state of `goComingSoon`, which the badges read later.
 */
#include "game/progression/quests/UIQuest.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/Observer.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/achievements/InfinityAchievementGameItem.h"
#include "game/progression/quests/QuestCell.h"
#include "game/progression/quests/QuestRules.h"
#include "game/progression/quests/SeasonLooks.h"
#include "game/progression/quests/TitleSeasonalQuestItem.h"
#include "game/progression/quests/UIQuestInfo.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/GameTutorialManager.h"

namespace qv {
namespace {

// Both routines wait this long after the screen is set up before they move a list.
constexpr double kSettleSeconds = 0.2;
constexpr int kOverviewStep = 1;
constexpr int kGoStep = 2;

// Both vectors must follow the order of the tab's enum and have the same length. With
// QuestIndex::SeasonalQuest, which is 1, entry 0 of each goes off and entry 1 comes on.
void Select(auto tab, const std::vector<Ref<Node>>& contents, const std::vector<Ref<Node>>& highlights) {
  for (int index = 0; index < Count(contents); ++index) {
    contents[index]->SetActive(index == static_cast<int>(tab));
    highlights[index]->SetActive(index == static_cast<int>(tab));
  }
}

/// Adds cells until there is one for each quest; a cell left without a quest hides itself.
void FillList(Node& list, const Node& cellTemplate, int quests) {
  // Rows from earlier openings are used again. With 3 rows and 5 quests, "Quest 3" and "Quest 4"
  // are added; with 5 rows and 3 quests, none is.
  for (int index = list.ChildCount(); index < quests; ++index) {
    cellTemplate.Clone(&list)->name = fmt::format("Quest {}", index);
  }
  // Goes by the number of rows, not of quests, so that rows left over are set up too and do not
  // keep an old quest on show.
  for (int index = 0; index < list.ChildCount(); ++index) list.Child(index)->Get<QuestCell>()->OnSetup(index);
}

}  // namespace

UIQuest* UIQuest::FindVisible() { return Screens()->FindUIVisible<UIQuest>(UIIndex::UIQuest); }

void UIQuest::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_COIN, &UIQuest::ShowCoins);
  Listen(this, ObserverNameEvent::UPDATE_GEM, &UIQuest::ShowGems);
  Listen(this, ObserverNameEvent::UPDATE_AD_TICKET, &UIQuest::ShowAdTickets);
  Listen(this, ObserverNameEvent::UPDATE_NOTIFY_QUEST, &UIQuest::NotifyQuestCallback);
}

void UIQuest::OnInit() { achievementList->OnInit(); }

void UIQuest::OnSetUp(const UIParamRef& param) {
  // The menu bar stays off until OnCloseClick turns it on again.
  EnableMenuBar(false);
  if (param.OrDefault<UIQuestParam>()->questTab == QuestTab::Quest) {
    OnQuestClicked();
    StartRoutine(DelayShowTutorial());
  }
  ShowCoins();
  ShowGems();
  ShowAdTickets();
  goLockQuest->SetActive(!CurrentSave().unlockSeasonal);
  OnQuestClicked();
  StartRoutine(ScrollAchievementsToTop());
}

void UIQuest::OnCloseClick() {
  EnableMenuBar(true);
  Hide();
}

void UIQuest::OnAchievementClicked() {
  LogPlayerEvent(AnalyticNameEvent::achievement_open);
  Select(QuestTab::Achievement, lsGoContents, lsGoQuests);
  // The achievements are set up when their page is opened, so they show the save as it is then.
  achievementList->OnSetup();
}

void UIQuest::OnQuestClicked() {
  LogPlayerEvent(AnalyticNameEvent::quest_open);
  Select(QuestTab::Quest, lsGoContents, lsGoQuests);
  // InitQuest gives the time left, and zero means that no season runs.
  const bool isRunning = CountdownManager::Instance()->InitQuest() != 0;
  ShowHeader();
  // Must be set before NotifyQuestCallback below, which takes a visible notice to mean that no
  // season runs.
  goComingSoon->SetActive(!isRunning);
  for (Button* button : lsButtonRewards) button->SetActive(isRunning);
  if (isRunning) OnDailyQuestClicked();
  // Only now, as the quests may just have been renewed.
  NotifyQuestCallback();
}

void UIQuest::OnDailyQuestClicked() {
  Select(QuestIndex::DailyQuest, lsGoContentQuests, lsStatusQuests);
  FillList(*transDaily, *goTemplateDaily, Count(CurrentSave().lsDailyQuestSaveDatas));
}

void UIQuest::OnSeasonalQuestClicked() {
  Select(QuestIndex::SeasonalQuest, lsGoContentQuests, lsStatusQuests);
  FillList(*transSeasonal, *goTemplateSeasonal, Count(CurrentSave().lsSeasonalQuestSaveDatas));
}

void UIQuest::OnInfoQuestClicked() { UIQuestInfo::Open(); }

void UIQuest::ShowHeader() {
  // An unknown type falls back to the everyday look: with nine looks, type 12 gives template 3.
  // The vector needs a template for each entry of kSeasonLooks.
  const Node& look = *lsGoTitleSeasonalQuests[KnownSeasonType(CountdownManager::Instance()->indexTypeQuest)];
  // The header is kept while its name still contains the template's, and rebuilt when the season's
  // look changes. Types 0 and 8 share the name "season_winter", so going from one to the other
  // keeps it.
  if (!goTitle || !Contains(goTitle->GetNode()->name, look.name)) {
    transTitle->DestroyChildren();
    goTitle = look.Clone(transTitle)->Get<TitleSeasonalQuestItem>();
  }
  goTitle->OnSetup();
}

void UIQuest::ShowCoins() { txtCoin->SetText(std::to_string(CurrentSave().Coin)); }

void UIQuest::ShowGems() { txtGem->SetText(std::to_string(CurrentSave().Gem)); }

void UIQuest::ShowAdTickets() { txtAdTicket->SetText(std::to_string(CurrentSave().AdTicket)); }

void UIQuest::NotifyQuestCallback() {
  const GameSave& save = CurrentSave();
  goNotifyAchievement->SetActive(HasAchievementToClaim(save));
  const bool isRunning = ConfigDefault::Instance()->isShowQuestFeature && !goComingSoon->IsActive();
  const bool hasDaily = isRunning && HasDailyQuestToClaim(save);
  const bool hasSeasonal = isRunning && HasSeasonalQuestToClaim(save);
  goNotifyDailyQuest->SetActive(hasDaily);
  goNotifySeasonalQuest->SetActive(hasSeasonal);
  // The level's prize sits in the header and has no tab of its own, so it counts toward the badge
  // of the whole quest page.
  goNotifyQuest->SetActive(hasDaily || hasSeasonal || (isRunning && HasSeasonLevelToClaim(save)));
}

Routine UIQuest::ScrollAchievementsToTop() {
  co_await Seconds(kSettleSeconds);
  achievementList->scroller->SetScrollPosition(0);
}

Routine UIQuest::DelayShowTutorial() {
  co_await Seconds(kSettleSeconds);
  scrollDaily->SetOffset(0);
  if (TutorialStep* step = GameTutorialManager::Instance()->GetTutorialInGroup(TutorialId::kSeason, kOverviewStep)) {
    // The next step is aimed when this one ends, so the rows are judged by their status at that
    // moment.
    step->OnlyOnEnd({this, &UIQuest::AimTutorialAtGoButton});
  }
}

void UIQuest::AimTutorialAtGoButton() {
  GameTutorialManager* tutorial = GameTutorialManager::Instance();
  TutorialStep* step = tutorial->GetTutorialInGroup(TutorialId::kSeason, kGoStep);
  if (!step) return;
  // The target is overwritten row by row until one is at Go. If the second row is the first at Go,
  // it wins; if none is, the last row stays the target.
  for (const QuestCell* cell : transDaily->GetAllInChildren<QuestCell>()) {
    step->transTargetTutorial = cell->GetTransBtnGo();
    step->OnEndEvent.AddListener({tutorial, [] { LogPlayerEvent(AnalyticNameEvent::tutorial_quest_go); }});
    if (cell->GetStatusAchievement() == StatusAchievementItem::Go) break;
  }
}

}  // namespace qv
