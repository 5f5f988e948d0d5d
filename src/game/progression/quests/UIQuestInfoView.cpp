/*
 * Builds the help popup and also gives the screen its three sentences, each with a placeholder for
 * a number. The labels in the list start without text, and UIQuestInfo::OnSetUp fills them from
 * those sentences.
 */
#include "engine/ui/Label.h"
#include "game/progression/quests/UIQuestInfo.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec Rule(std::string_view icon, NodeSpec text) { return ListRow({Icon(icon, 112), LeftAligned(text).Grow()}); }

}  // namespace

NodeSpec QuestInfoView(UIQuestInfo& ui) {
  // The colour goes around the placeholder, which must stay intact as "{0}", since OnSetUp
  // replaces exactly that text. The number put in its place then takes the colour.
  const std::string number = Colored("{0}", palette::kGold);
  // These must be set before the screen is set up, or the labels would be filled from empty
  // strings.
  ui.strDuration = "A season lasts " + number + " days. Claim your prizes before it ends!";
  ui.strResetQuest = "Daily quests renew each day. Seasonal ones top up every " + number + " days.";
  ui.strQuestDescription = "You can hold " + number + " seasonal quests at a time.";
  return Popup("How Quests Work",
               Column({
                   Row({Icon("icon_quest", 170), Icon("icon_arrow_right", 72), Icon("Coin_Normal_2", 170),
                        Icon("icon_arrow_right", 72), Wiggling(Icon("gift", 170))})
                       .Gap(metrics::kGap),
                   Body("Quests earn tokens, and every full bar of tokens pays a prize."),
                   List({
                       Rule("icon_calendar", Body().Into(ui.txtDuration)),
                       Rule("icon_clock", Body().Into(ui.txtResetQuest)),
                       Rule("icon_list", Body().Into(ui.txtQuestDescription)),
                   }),
                   MainButton("Got it").OnClick(ui, &BaseUI::OnCloseClick),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
