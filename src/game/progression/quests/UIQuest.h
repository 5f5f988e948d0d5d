#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Button;
class InfinityAchievementGameItem;
class Label;
class NodeSpec;
class ScrollView;
class TitleSeasonalQuestItem;

/// Two pages: the achievements, and the running season with its daily and seasonal quests.
class UIQuest : public BaseUI {
 public:
  enum class QuestIndex { DailyQuest, SeasonalQuest };

  /// Null while it is not showing.
  static UIQuest* FindVisible();

  void Awake() override;
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void OnAchievementClicked();
  void OnQuestClicked();
  void OnDailyQuestClicked();
  void OnSeasonalQuestClicked();
  void OnInfoQuestClicked();

  /// The pages and their tabs' highlights, by `QuestTab`.
  std::vector<Ref<Node>> lsGoContents, lsGoQuests;
  /// The lists and their tabs' highlights, by `QuestIndex`.
  std::vector<Ref<Node>> lsGoContentQuests, lsStatusQuests;

  Ref<Label> txtCoin, txtGem, txtAdTicket;
  Ref<InfinityAchievementGameItem> achievementList;

  /// Templates, by the season's type.
  std::vector<Ref<Node>> lsGoTitleSeasonalQuests;
  Ref<Node> transTitle;
  Ref<TitleSeasonalQuestItem> goTitle;

  Ref<Node> goTemplateDaily, transDaily;
  Ref<Node> goTemplateSeasonal, transSeasonal;
  Ref<ScrollView> scrollDaily;

  Ref<Node> goComingSoon, goLockQuest;
  /// These show only while a season runs.
  std::vector<Ref<Button>> lsButtonRewards;
  Ref<Node> goNotifyAchievement, goNotifyQuest, goNotifyDailyQuest, goNotifySeasonalQuest;

 private:
  void ShowHeader();
  void ShowCoins();
  void ShowGems();
  void ShowAdTickets();
  void NotifyQuestCallback();
  Routine ScrollAchievementsToTop();
  Routine DelayShowTutorial();
  void AimTutorialAtGoButton();
};

NodeSpec QuestView(UIQuest& ui);

}  // namespace qv
