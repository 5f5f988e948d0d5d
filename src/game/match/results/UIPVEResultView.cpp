/*
 * Describes the solo result page as a tree of nodes, where `Into` ties a node to the field through
 * which `UIPVEResult` later fills, shows or hides it.
 */
#include "engine/ui/Label.h"
#include "game/match/results/ResultTeamItem.h"
#include "game/match/results/ResultViews.h"
#include "game/match/results/UIPVEResult.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SoloResultView(UIPVEResult& ui) {
  // The headline has no words yet, since `OnSetUp` picks the praise by rank. The coin prize, the
  // ticket offer and the doubling button are tied to fields because they do not suit every result.
  return ResultPage(ui, {Headline({}, Hue::Gold).Into(ui.txtPraise)},
                    {
                        SongStrip(ui, {Prize("coin", ui.txtCoin, 0.9f).Into(ui.goCoinPrize)}),
                        Embed(SoloTeamView).Into(ui.resultTeam),
                        TicketOffer(ui),
                        ButtonRow({
                            DoubleCoinsButton(ui).OnClick(ui, &UIPVEResult::X2RewardClicked),
                            MainButton("Continue", ButtonSize::Large).OnClick(ui, &UIPVEResult::OnContinueClicked),
                        }),
                    });
}

}  // namespace qv
