/*
 * Sets up the arena ladder, brings the player's own arena into view and keeps distant rows
 * switched off. OnInit ties each row to an arena, and OnSetUp refreshes the rows and trophy
 * readouts before it scrolls. The per-frame visibility pass then follows the scroll, whether the
 * glide or the player moves it.
 */
#include "game/progression/arena/UIArenaList.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/progression/arena/ArenaGroupItem.h"
#include "game/progression/arena/ArenaRules.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

constexpr float kClimbSeconds = 0.5f;
/// A row this near the view stays switched on.
constexpr float kViewMargin = 100;

// Measures the row's parent, because UpdateVisibility switches the row itself off while the parent
// goes on holding its place in the ladder.
RectTransform& PlaceOf(const ArenaGroupItem& row) { return row.GetNode()->Parent()->Rect(); }

}  // namespace

void UIArenaList::OnInit() {
  const std::vector<ArenaData>& arenas = ConfigArena::Instance()->records;
  // Pairs rows with records by index; at() throws if there are fewer rows than arenas.
  for (int index = 0; index < Count(arenas); ++index) lsArenaGroupItems.at(index)->OnInit(arenas[index].arenaID);
}

void UIArenaList::OnSetUp(const UIParamRef&) {
  LogPlayerEvent(AnalyticNameEvent::arena_open, {{AnalyticNameParameter::talent, GameUlti::GetTalentScore()}});
  for (ArenaGroupItem* row : lsArenaGroupItems) row->OnSetup();
  const int trophy = CurrentSave().trophy;
  sliderTrophy->SetValue(static_cast<float>(trophy));
  txtTrophy->SetText(std::to_string(trophy));
  ScrollToCurrentArena();
}

// Offsets grow downwards, so the climb starts from the largest one and takes away the foot and
// each row below the current arena. With a largest offset of 5000 and rows of 500 and 600 under
// arena 2, the target is 5000 - 800 - 500 - 600 = 3100. The first arena is set at once, without a
// glide.
void UIArenaList::ScrollToCurrentArena() {
  const int current = CurrentArenaIndex();
  float target = scrollRect->MaxOffset() - kLadderFootHeight;
  for (int index = 0; index < current; ++index) target -= PlaceOf(*lsArenaGroupItems[index]).Size().y;
  if (current == 0) return scrollRect->SetOffset(target);
  scrollRect->SetOffset(scrollRect->MaxOffset());
  scrollRect->GlideTo(target, kClimbSeconds);
}

void UIArenaList::UpdateVisibility() {
  const Rect view = scrollRect->GetNode()->Rect().WorldRect();
  const Rect near{view.min - kViewMargin, view.max + kViewMargin};
  for (ArenaGroupItem* row : lsArenaGroupItems) row->SetActive(PlaceOf(*row).WorldRect().Overlaps(near));
}

void UIArenaList::OnCloseClick() {
  EnableMenuBar(true);
  Manager()->ShowUI(UIIndex::UIMainMenu);
  Hide();
}

}  // namespace qv
