#include "game/progression/achievements/UINotifyAchievement.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/framework/screens/CardParams.h"
#include "game/theme/Metrics.h"

namespace qv {
namespace {

constexpr double kStaySeconds = 1.5;
/// The toast tries places this far apart, from the top of the screen down.
constexpr float kDropStep = 16;

float CoveredArea(const Rect& toast, std::span<const Rect> texts) {
  float area = 0;
  for (const Rect& text : texts) {
    if (const Rect overlap = toast.Intersection(text); !overlap.IsEmpty()) area += overlap.Width() * overlap.Height();
  }
  return area;
}

/// The screen under `container` that the node belongs to, or null.
const Node* ScreenOf(const Node* node, const Node* container) {
  for (; node && node->Parent() != container; node = node->Parent()) {
  }
  return node;
}

}  // namespace

float ToastDrop(Vec2 screen, Vec2 toast, std::span<const Rect> texts) {
  float best = 0;
  float leastCovered = std::numeric_limits<float>::infinity();
  for (float drop = 0; drop + toast.y <= screen.y; drop += kDropStep) {
    const Vec2 topLeft{(screen.x - toast.x) / 2, screen.y - drop};
    const float covered = CoveredArea({{topLeft.x, topLeft.y - toast.y}, {topLeft.x + toast.x, topLeft.y}}, texts);
    if (covered == 0) return drop;
    if (covered < leastCovered) std::tie(best, leastCovered) = std::pair(drop, covered);
  }
  return best;
}

void UINotifyAchievement::OnSetUp(const UIParamRef& param) {
  const AchievementGameItem& record = ConfigAchievementGame::Instance()->GetAchievementGameByID(
      param.OrDefault<UINotifyAchievementParam>()->idAchievement);
  goToast->SetActive(true);
  txtTitle->SetText(record.GetTitleAchievement(CurrentSave().GetAchievementGameData(record.id)->indexAchievementItem));
  PlaceClearOfTexts();
  StartRoutine(HideSoon());
}

void UINotifyAchievement::PlaceClearOfTexts() {
  // A text counts when the player can read it: nothing of another screen, such as a popup's dim, lies over it.
  const Node* container = GetNode()->Parent();
  std::vector<Rect> texts;
  for (const VisibleElement& label : ui::VisibleLabels()) {
    const Node* screen = ScreenOf(label.node, container);
    if (!screen || screen == GetNode()) continue;
    if (const Node* over = ui::HitTest(label.rect.Center()); over && ScreenOf(over, container) != screen) continue;
    texts.push_back(label.rect);
  }
  const Vec2 size = goToast->Rect().WorldRect().Size();
  goToast->Rect().SetAnchoredPosition({0, -ToastDrop(Screen::Size(), size, texts)});
}

Routine UINotifyAchievement::HideSoon() {
  co_await RealSeconds(kStaySeconds);
  Hide();
}

}  // namespace qv
