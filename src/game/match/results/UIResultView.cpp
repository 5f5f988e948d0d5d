/*
 * Describes the tutorial's result page as a tree of nodes whose score, medal, praise and counts
 * stay open until `UIResult` fills them in its set-up.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/results/ResultViews.h"
#include "game/match/results/UIResult.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec TutorialResultView(UIResult& ui) {
  const NodeSpec score = Column({Subtitle("YOUR SCORE"), Shout({}, Hue::Gold, 130).Named("Score").Into(ui.txtScore)});
  // `score` is const, so it is copied before `Grow` can change it. The tiles below fill
  // `lsTxtCombos` with Miss first, the order in which `ShowCounts` is given the record.
  const NodeSpec standing = Row({NodeSpec(score).Grow(), RankMedal(Picture().Into(ui.imgRank), 256), Spacer(12)});
  return ResultPage(
      ui, {Headline({}, Hue::Gold).Into(ui.txtPraise)},
      {
          SongStrip(ui, {Prize("coin", ui.txtCoin, 0.9f).Into(ui.goCoinPrize)}),
          Panel({standing, CountTiles(ui.lsTxtCombos)}),
          Pulsing(MainButton("Continue", ButtonSize::Large), 0.03f).Width(620).OnClick(ui, &UIResult::OnTapToContinue),
          Spacer(metrics::kGap),
      });
}

}  // namespace qv
