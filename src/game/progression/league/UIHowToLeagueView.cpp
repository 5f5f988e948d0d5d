/*
 * Lays out the rules popup: four medals, three rules and a button. The button and the close cross
 * both call the virtual OnCloseClick through BaseUI, and so reach the override in UIHowToLeague.
 */
#include "game/progression/league/UIHowToLeague.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec Rule(int index, const char* picture, const char* title, std::string text) {
  const NodeSpec row = ListRow({Stack({Glow(260, palette::kPurple), Icon(picture, 160)}),
                                RowText(Figure(title), {LeftAligned(Hint(std::move(text))).FillWidth()})});
  // The value given to PopsIn grows with the index, 0.12, 0.24 and 0.36 for the three rules, so
  // that they don't come in together.
  return PopsIn(NodeSpec(row).Height(220), 0.12f * static_cast<float>(index + 1));
}

}  // namespace

NodeSpec HowToLeagueView(UIHowToLeague& ui) {
  // The icons grow with the tier, from 150 to 225, and are aligned at their ends below.
  const NodeSpec tiers = Row(
      {Icon("league_bronze", 150), Icon("league_silver", 175), Icon("league_gold", 200), Icon("league_platinum", 225)});
  const NodeSpec rules = List({
      Rule(0, "icon_target", "Hit Perfects", "Every Perfect in a battle earns one Perfect Point. You never lose them."),
      Rule(1, "place_1", "Climb the table", "Collect more points than your rivals to pass them, one by one."),
      Rule(2, "gift", "Get promoted", "Reach your league's goal for a finer medal and a reward."),
  });
  return Popup("League Rules",
               Column({NodeSpec(tiers).Align(Alignment::End).Gap(metrics::kSmallGap), rules,
                       MainButton("Got it").OnClick(ui, &BaseUI::OnCloseClick)}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
