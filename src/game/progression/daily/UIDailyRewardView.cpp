/*
 * Lays out the login calendar: a countdown, six day tiles in a grid, a wide tile for the seventh
 * day, the claim area and the ticket offer. Each tile binds its nodes to its own
 * `DailyRewardItem`, and the cells gather in the screen's list in the order they are built. The
 * screen uses that order as the day number. Nodes that replace each other are stacked in one
 * place, and the cell or the screen switches them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/progression/daily/DailyRewardItem.h"
#include "game/progression/daily/UIDailyReward.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;

constexpr int kColumns = 3;
// Serves both as the last day's index and as the number of tiles in the grid: days 0 to 5 fill two
// rows of three, and day 6 has its own tile.
constexpr int kLastDay = 6;
constexpr Vec2 kDaySize{272, 344};
constexpr float kLastDayHeight = 236;
constexpr float kPrizeSide = 144;
constexpr float kSparklesHeight = 70;
constexpr float kSparklesRise = 50;
constexpr float kClaimHeight = 140;
/// The ticket badge hangs off the re-claim button's corner, inside its day's rim.
constexpr Vec2 kBadgeOffset{10, -18};

// Days count from 0 in the code and from 1 on screen, so day 6 reads "Day 7".
std::string DayName(int day) { return "Day " + std::to_string(day + 1); }

NodeSpec Prizes(DailyRewardItem& cell) { return Row().Into(cell.transContentItem); }

// Every tile has this button; `EnableSelected` shows it only on a missed day.
NodeSpec ReclaimButton(DailyRewardItem& cell) {
  return AdButton("Claim", ButtonSize::Small)
      .Height(metrics::kTouch)
      .Child(AdTicketBadge().At(anchor::kBottomRight, kBadgeOffset))
      .Named("Reclaim")
      .Into(cell.btnReclaim)
      .OnClick(cell, &DailyRewardItem::OnReclaimClicked);
}

/// `rim` is the look of a day that is not today.
NodeSpec DayTile(DailyRewardItem& cell, NodeSpec content, Color rim) {
  // The lit frame belongs to the selected cell. That is today's when the days are drawn, and it
  // moves when the player picks another.
  const NodeSpec today = Group({Skin("rounded").Tint(palette::kGold.WithAlpha(0.14f)), SelectedMark()});
  // The frames come before the content so that they lie behind the prizes, and the claimed mark
  // comes after it so that it lies on top.
  return Stack({Skin("panel_inset"), Skin("outline").Tint(rim).Into(cell.goNormal),
                NodeSpec(today).Stretch().Into(cell.goSelect), std::move(content), ClaimedMark().Into(cell.goChecked),
                ClaimedItemCell(kPrizeSide).Hidden().Into(cell.templateItem)});
}

NodeSpec DayView(DailyRewardItem& cell, int day) {
  const NodeSpec content = Column({Caption(DayName(day)).Tint(palette::kSoft), Prizes(cell), ReclaimButton(cell)});
  return DayTile(cell, content, palette::kEdge).Size(kDaySize).Named(DayName(day));
}

NodeSpec LastDayView(DailyRewardItem& cell) {
  const NodeSpec title = Column({Wiggling(Icon("gift", 112)), Figure(DayName(kLastDay), text_size::kBody)});
  // Over the prizes' pictures, clear of their amounts, which a twinkle beside would misread.
  const NodeSpec content = Row({Sparkles({520, kSparklesHeight}).Nudge({0, kSparklesRise}), title,
                                Prizes(cell).Gap(48).Grow(), ReclaimButton(cell)});
  // The violet-tier rim sets this tile apart even when it is not selected. It takes the full
  // width, so its parts stand in a row and not in a column.
  return DayTile(cell, NodeSpec(content).Padding(56, 0).FillWidth(), RarityColor(CharacterRarity::Epic))
      .Height(kLastDayHeight)
      .FillWidth()
      .Named(DayName(kLastDay));
}

NodeSpec ClaimArea(UIDailyReward& ui) {
  // The hand is a child of the claim button, so it disappears along with it.
  const NodeSpec hand = Stack({Floating(Icon("icon_hand", 120))}).At(anchor::kRight, {56, -36}).Into(ui.goArrow);
  // The text and the button share one place, and `EnableClaim` shows one of them. The fixed height
  // keeps the ticket offer from moving when they change.
  return Stack({Heading("Come back tomorrow!").Into(ui.goComeBack), MainButton("CLAIM")
                                                                        .Width(480)
                                                                        .Child(hand)
                                                                        .Named("Claim")
                                                                        .Into(ui.btnClaim)
                                                                        .OnClick(ui, &UIDailyReward::OnClaimClicked)})
      .Height(kClaimHeight);
}

}  // namespace

NodeSpec DailyRewardView(UIDailyReward& ui) {
  const auto dayCell = [&](int day) { return Embed(DayView, day).Into(ui.lsDailyRewardItems); };
  const NodeSpec body = Column({
      Row({Subtitle("Next day in"), TimerChip(Caption().Into(ui.txtCountdown))}).Gap(metrics::kSmallGap),
      TileGrid(kColumns, Times(kLastDay, dayCell)),
      Embed(LastDayView).Into(ui.lsDailyRewardItems),
      ClaimArea(ui),
      Embed(AdTicketOfferView).Into(ui.shopAdTicketItem),
  });
  return Popup("Daily Reward", NodeSpec(body).Gap(kGap), CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
