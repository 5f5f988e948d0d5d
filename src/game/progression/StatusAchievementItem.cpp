/*
 * Turns a goal's status and progress into what its row shows: one of three controls, a badge, a
 * text and a coloured bar.
 */
#include "game/progression/StatusAchievementItem.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

/// By `StatusAchievementItem`.
constexpr std::array kFillColors{palette::kCyan, palette::kCyan, palette::kGreen, palette::kPink, palette::kPurple};

}  // namespace

void GoalDisplay::Show(StatusAchievementItem status, int progress, int target) const {
  goClaim->SetActive(status == StatusAchievementItem::Claim);
  goCompleted->SetActive(status == StatusAchievementItem::Completed);
  // Depends on the two lines above. Go, Gems and Ads all end here, since neither of the other
  // controls is on.
  goOpen->SetActive(!goClaim->IsActive() && !goCompleted->IsActive());
  goNotify->SetActive(status == StatusAchievementItem::Claim);
  txtProgress->SetText(fmt::format("{} / {}", progress, target));
  imgProgress->SetFillAmount(FractionOf(progress, target));
  // The colours follow the order of the enum, so a new status needs its colour at the same place.
  // Claim, at 2, is green.
  imgProgress->color = kFillColors[static_cast<size_t>(status)];
}

float FractionOf(int progress, int target) {
  // 3 of 10 gives 0.3, 12 of 10 gives 1, and negative progress gives 0. A target of 0 never
  // reaches the division.
  return progress >= target || target <= 0 ? 1 : Clamp01(static_cast<float>(progress) / static_cast<float>(target));
}

}  // namespace qv
