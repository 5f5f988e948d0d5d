/*
 * Builds the reward popup and arranges its entries. ClaimedView makes the grid, the continue
 * button and the two hidden templates that cells are spawned from. PresentClaimedEntries then
 * picks a column count, scales the whole grid to the room, centres an unfilled last row and starts
 * the pop-in tweens. It must run after the entries are spawned, and it counts just the active
 * ones.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "game/cards/claimed/CardItemClaimed.h"
#include "game/cards/claimed/ClaimedCellViews.h"
#include "game/cards/claimed/SlotCardClaimedItem.h"
#include "game/cards/claimed/UIClaimed.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr Vec2 kEntrySize = CardSize(300);
/// The rows leave room for the counts under the cards.
constexpr Vec2 kEntryGap{32, 112};
constexpr Vec2 kRoom{metrics::kPageWidth, 1180};
constexpr float kLargestScale = 1.35f;
constexpr float kFirstPopDelay = 0.1f;
/// All the entries start within this time.
constexpr float kPopSpread = 0.45f;
constexpr float kPopSeconds = 0.35f;

// The rows are rounded up, so 7 entries in 3 columns take (7 + 2) / 3 = 3 rows. Each column takes
// 300 + 32 = 332 units before scaling, and the tighter of width and height sets the scale, up to
// kLargestScale.
float ScaleToFit(int count, int columns) {
  const Vec2 size = (kEntrySize + kEntryGap) * Vec2(columns, (count + columns - 1) / columns);
  return std::min({kLargestScale, kRoom.x / size.x, kRoom.y / size.y});
}

/// Of the arrangements that show the entries largest, the narrowest.
int ColumnsFor(int count) {
  int best = 1;
  for (int columns = 2; columns <= count; ++columns) {
    // The strict comparison keeps the smaller column count on a tie.
    if (ScaleToFit(count, columns) > ScaleToFit(count, best)) best = columns;
  }
  // Three entries are put in a single row, whatever the scales say.
  return count == 3 ? count : best;
}

NodeSpec ItemEntry() { return ClaimedItemCell(220).Background("panel_lit").Gap(metrics::kGap).Size(kEntrySize); }

}  // namespace

void PresentClaimedEntries(Node& grid) {
  std::vector<Node*> entries = grid.Children();
  std::erase_if(entries, [](const Node* entry) { return !entry->IsActive(); });
  const int count = Count(entries);
  if (count == 0) return;
  const int columns = ColumnsFor(count);
  grid.Get<LayoutGroup>()->EditSettings().columns = columns;
  grid.SetLocalScale(ScaleToFit(count, columns));

  // With 5 entries in 3 columns the last row holds 2, so entries 3 and 4 move right by (3 - 2) *
  // 332 / 2 = 166. When the last row is full the remainder is 0 and no index reaches the shifted
  // case.
  const int inLastRow = count % columns;
  const float lastRowShift = static_cast<float>(columns - inLastRow) * (kEntrySize.x + kEntryGap.x) / 2;
  for (int index = 0; index < count; ++index) {
    Node* entry = entries[index];
    entry->Get<LayoutElement>()->EditRules().nudge = {index < count - inLastRow ? 0 : lastRowShift, 0};
    // A pooled entry may still carry a tween from an earlier showing, which would fight the new
    // one over the scale.
    KillTweens(entry);
    entry->SetLocalScale(0);
    // Five entries start at 0.1, 0.19, 0.28, 0.37 and 0.46 seconds; more entries follow each other
    // faster.
    const float delay = kFirstPopDelay + kPopSpread * static_cast<float>(index) / static_cast<float>(count);
    TweenScale(entry, 1.f, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetRealTime();
  }
}

NodeSpec ClaimedView(UIClaimed& ui) {
  // The effects lie behind the entries, so that they never cross a name or a count.
  const NodeSpec prizes = Group({
      Rays(1240),
      Sparkles({900, 800}),
      StarBurst(640),
      Grid(1, kEntrySize, {}).Gap(kEntryGap.x, kEntryGap.y).Named("Entries").Into(ui.transContent),
  });
  const NodeSpec next = MainButton(Caption("Continue").Into(ui.goTextContinue), ButtonSize::Large)
                            .Named("Continue")
                            .OnClick(ui, &BaseUI::OnCloseClick);
  // The fixed height keeps the continue button's room while the button is still inactive, so the
  // prizes do not shift when it appears.
  return Showcase({Ribbon("Rewards", Hue::Gold), NodeSpec(prizes).Size(kRoom),
                   Stack({PopsIn(next).Into(ui.goBtnContinue)}).Height(180)})
      .Children({Behind(Confetti()), ClaimedCardCell(kEntrySize.x).Named("Card").Into(ui.goTemplateSlotCard).Hidden(),
                 ItemEntry().Named("Item").Into(ui.goTemplateCurrency).Hidden()});
}

}  // namespace qv
