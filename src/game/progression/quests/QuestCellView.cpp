/*
 * Lays out a quest row: icon, title over the progress bar and token reward, and the goal's
 * controls. Both buttons call virtual methods of QuestCell, so one layout serves every kind of
 * quest.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/GoalViews.h"
#include "game/progression/quests/QuestCell.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec QuestRow(QuestCell& cell) {
  // The button's node is also kept in transBtnGo, for GetTransBtnGo to hand out.
  const NodeSpec go =
      SecondButton("Go", ButtonSize::Small).Named("Go").OnClick(cell, &QuestCell::OnGoClicked).Into(cell.transBtnGo);
  const NodeSpec tokens = Amount(Picture().Into(cell.imgIconToken), Caption().Into(cell.txtReward));
  return ListRow({
      Stack({Skin("panel_inset"), Glow(170, palette::kPurple), Icon({}, 104).Into(cell.imgIcon)}).Size(140),
      RowText(Caption().Into(cell.txtTitle),
              {Row({GoalBar(cell.goal).Grow(), NodeSpec(tokens).Width(150)}).Gap(metrics::kSmallGap)}),
      GoalControls(cell.goal, go, MainButton("Claim", ButtonSize::Small).OnClick(cell, &QuestCell::OnClaimClicked)),
  });
}

}  // namespace qv
