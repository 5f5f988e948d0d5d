/*
 * Builds the ladder page: a banner with the player's standing above a scrolling list of rungs. The
 * rows are collected in lsMedalItems and stay without content until UILeagueMedal::OnSetUp gives
 * each its rung, the first row taking the highest.
 */
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/progression/league/Ladder.h"
#include "game/progression/league/LeagueMedal.h"
#include "game/progression/league/UILeagueMedal.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kRungHeight = 320;

// The glow with its sparkles and the frame with its "YOU" tag are each grouped under one node,
// goVfx and goYou, so that LeagueMedalItem::OnSetup can switch each set with a single call.
NodeSpec RungView(LeagueMedalItem& item) {
  const NodeSpec you = Group({SelectedMark(), Tag("YOU", Hue::Pink).At(anchor::kTopRight, {-28, -24})});
  const NodeSpec words = Column({Embed(TierTitleView, text_size::kTitle).Into(item.tierTitle),
                                 Amount("icon_user", Caption().Tint(palette::kSoft).Into(item.txtNumber))});
  return ListRow({
                     Stack({Group({Glow(460), Sparkles({360, 260})}).Into(item.goVfx),
                            LeagueMedalArt().Width(360).Into(item.medal)}),
                     NodeSpec(words).Gap(metrics::kSmallGap).Grow(),
                     NodeSpec(you).Stretch({0, 0, 0, 6}).Into(item.goYou),
                 })
      .Height(kRungHeight);
}

}  // namespace

NodeSpec LeagueMedalView(UILeagueMedal& ui) {
  const NodeSpec standing =
      Row({Icon("icon_chart", 72), Caption("You are ahead of", text_size::kBody),
           Figure({}, text_size::kTitle).Into(ui.txtPercent), Caption("of all players", text_size::kBody)});
  // The index goes unused, since a row learns its position only in OnSetup. Making RungCount()
  // rows is what keeps the positions that OnSetUp derives from the list's length within the
  // ladder.
  const auto rung = [&](int) { return Embed(RungView).Into(ui.lsMedalItems); };
  return Page({
      BackHeader(BackButton().OnClick(ui, &BaseUI::OnCloseClick), "All leagues"),
      Banner(Hue::Purple, {NodeSpec(standing).Gap(16)}),
      ScrollArea(List(Times(RungCount(), rung)))
          .MeantToOverlap("a long list cuts its rows at its edges until it is scrolled")
          .Into(ui.scrollRect),
  });
}

}  // namespace qv
