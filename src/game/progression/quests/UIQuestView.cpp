/*
 * Builds the quest screen and binds its nodes to the fields that UIQuest works with. Binding into
 * a vector adds an entry, so the order in which tabs and pages are built here gives the indexes
 * that UIQuest selects by. Rows and season headers are built once as hidden templates, which
 * UIQuest clones when it needs them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/achievements/InfinityAchievementGameItem.h"
#include "game/progression/quests/SeasonLooks.h"
#include "game/progression/quests/SlotQuestItem.h"
#include "game/progression/quests/SlotSeasonalQuestItem.h"
#include "game/progression/quests/TitleSeasonalQuestItem.h"
#include "game/progression/quests/UIQuest.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Gives Embed a function whose parameter names the exact cell class, so one row layout serves both
// kinds of quest.
template <class Cell>
NodeSpec RowOf(Cell& cell) {
  return QuestRow(cell);
}

/// Each counter lies where the hidden top bar has its own, to which rewards fly.
NodeSpec Counters(UIQuest& ui) {
  return Row({
                 BackButton().OnClick(ui, &UIQuest::OnCloseClick),
                 CurrencyPill("coin", Caption().Into(ui.txtCoin)).Grow(),
                 CurrencyPill("gem", Caption().Into(ui.txtGem)).Grow(),
                 CurrencyPill("ticket", Caption().Into(ui.txtAdTicket)).Grow(),
             })
      .Gap(metrics::kGap);
}

// The tab's highlight joins `highlights` in the order of the calls, which must match the enum used
// to select it. The badge starts hidden until NotifyQuestCallback shows it.
NodeSpec BadgedTab(const char* name, std::vector<Ref<Node>>& highlights, Ref<Node>& badge) {
  return TabButton(name, TabHighlight().Into(highlights)).Child(Badge().Into(badge).Hidden());
}

/// Covers the quest page.
NodeSpec Notice(std::string_view icon, std::string title, std::string text) {
  // Touches are stopped here, as the tabs and lists beneath a notice are still there.
  return Panel({Radiant(Icon(icon, 340), 760, palette::kPurple), Spacer(metrics::kLargeGap), Title(std::move(title)),
                Body(std::move(text)).Width(metrics::kPopupWidth)})
      .Justify(Alignment::Center)
      .BlocksTouches()
      .Stretch(-metrics::kSmallGap);
}

NodeSpec QuestPage(UIQuest& ui) {
  // The daily tab and list come before the seasonal ones, as in QuestIndex. Both tabs also go into
  // `lsButtonRewards`, through which they vanish when no season runs. The notices come last, so
  // that they lie over the rest.
  const NodeSpec season = Column({
      Column().FillWidth().Into(ui.transTitle),
      Tabs({
          BadgedTab("Daily", ui.lsStatusQuests, ui.goNotifyDailyQuest)
              .OnClick(ui, &UIQuest::OnDailyQuestClicked)
              .Into(ui.lsButtonRewards),
          BadgedTab("Seasonal", ui.lsStatusQuests, ui.goNotifySeasonalQuest)
              .OnClick(ui, &UIQuest::OnSeasonalQuestClicked)
              .Into(ui.lsButtonRewards),
      }),
      ScrollArea(List().Into(ui.transDaily)).Into(ui.scrollDaily).Into(ui.lsGoContentQuests),
      ScrollArea(List().Into(ui.transSeasonal)).Into(ui.lsGoContentQuests).Hidden(),
      Notice("icon_lock", "Quests are locked", "Keep playing! They open when you join your first season.")
          .Into(ui.goLockQuest),
      Notice("icon_hourglass", "Coming soon", "The next season is in rehearsal. Come back for new quests and prizes!")
          .Into(ui.goComingSoon),
  });
  return NodeSpec(season).Gap(metrics::kGap).FillWidth().Grow();
}

NodeSpec CellTemplates(UIQuest& ui) {
  NodeSpec templates = Group({Embed(RowOf<SlotQuestItem>).Into(ui.goTemplateDaily),
                              Embed(RowOf<SlotSeasonalQuestItem>).Into(ui.goTemplateSeasonal)});
  // Adds the headers in the order of kSeasonLooks, as the season's type is the index into both:
  // type 3 finds the fourth header, "season_journey".
  for (const SeasonLook& look : kSeasonLooks) {
    // ShowHeader compares this name to tell whether the header on show already has the right look.
    templates.Child(Embed(SeasonHeaderView, look).Named(look.cover).Into(ui.lsGoTitleSeasonalQuests));
  }
  // The group is hidden rather than the templates in it, so a clone placed elsewhere does not
  // start out hidden.
  return templates.Hidden();
}

}  // namespace

// Achievements come before quests in both the tabs and the pages; the two orders must stay alike,
// since one index selects from both.
NodeSpec QuestView(UIQuest& ui) {
  return Page({
                  Counters(ui),
                  Tabs({
                      BadgedTab("Achievements", ui.lsGoQuests, ui.goNotifyAchievement)
                          .OnClick(ui, &UIQuest::OnAchievementClicked),
                      BadgedTab("Quests", ui.lsGoQuests, ui.goNotifyQuest).OnClick(ui, &UIQuest::OnQuestClicked),
                  }),
                  Embed(AchievementListView).Into(ui.achievementList).Into(ui.lsGoContents),
                  QuestPage(ui).Into(ui.lsGoContents),
              })
      .Child(CellTemplates(ui));
}

}  // namespace qv
