/*
 * Builds the season's header as a tree of nodes and binds its widgets to the fields of the item,
 * which later fills them. The look supplies the banner's hue and the token's icon; the texts, the
 * bar and the prize stay blank until the item is set up.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/quests/SeasonLooks.h"
#include "game/progression/quests/TitleSeasonalQuestItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec LevelPrize(TitleSeasonalQuestItem& item) {
  // The mark and the pulsing tag share one group, so the item shows or hides both through
  // `goClaim`.
  const NodeSpec claim = Group({SelectedMark(), Pulsing(Tag("CLAIM", Hue::Green)).At(anchor::kTop, {0, 30})});
  // The whole tile is the button, with the claim group stretched over it.
  return RewardTile(Picture().Into(item.imgReward), Caption().Into(item.txtReward), 190)
      .Child(NodeSpec(claim).Stretch().Into(item.goClaim))
      .Named("LevelReward")
      .OnClick(item, &TitleSeasonalQuestItem::ClaimSeasonalLevel)
      .Into(item.goBtnReward);
}

}  // namespace

NodeSpec SeasonHeaderView(TitleSeasonalQuestItem& item, SeasonLook look) {
  const NodeSpec name = Column({LeftAligned(Title().Into(item.txtTitle)), TimerChip(Caption().Into(item.txtCountdown))})
                            .Align(Alignment::Start)
                            .Gap(metrics::kSmallGap);
  // Takes the width left between the token and the prize, as it is the one set to grow in that
  // row.
  const NodeSpec track = Bar(BarFill().Into(item.imgProgress), Caption().Into(item.txtProgress)).Height(60);
  return Banner(
      look.hue,
      {
          Sparkles({960, 360}),
          Row({NodeSpec(name).Grow(),
               InfoButton().OnClick(item, &TitleSeasonalQuestItem::OnInfoQuestClicked).AlignSelf(Alignment::Start)}),
          Row({
                  Stack({Glow(280, kWhite), Floating(Icon(look.token, 160), 6)}).Into(item.transIconToken),
                  NodeSpec(track).Grow(),
                  LevelPrize(item),
              })
              .Gap(metrics::kGap),
      });
}

}  // namespace qv
