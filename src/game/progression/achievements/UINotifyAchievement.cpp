#include "game/progression/achievements/UINotifyAchievement.h"

#include <limits>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/MeantOverlap.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/framework/screens/CardParams.h"

namespace qv {
namespace {

constexpr double kStaySeconds = 1.5;
/// The toast tries places this far apart, from the top of the screen down.
constexpr float kDropStep = 16;
/// How often it looks again for its place while it stays: each look walks every visible text.
constexpr double kLookAgainSeconds = 0.1;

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

/// Whether the node lies under something meant to set aside what is under it, such as a popup's dim.
bool SetsAside(const Node* node) {
  for (; node; node = node->Parent()) {
    if (const MeantOverlap* mark = node->Get<MeantOverlap>(); mark && mark->IsEnabled() && mark->setsAside) return true;
  }
  return false;
}

}  // namespace

float ToastDrop(Vec2 screen, Vec2 toast, std::span<const Rect> texts) {
  float best = 0;
  float leastCovered = std::numeric_limits<float>::infinity();
  for (float drop = 0; drop + toast.y <= screen.y; drop += kDropStep) {
    const Vec2 topLeft{(screen.x - toast.x) / 2, screen.y - drop};
    const float covered = CoveredArea({{topLeft.x, topLeft.y - toast.y}, {topLeft.x + toast.x, topLeft.y}}, texts);
    if (covered == 0) return drop;
    if (covered < leastCovered) {
      best = drop;
      leastCovered = covered;
    }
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
  // A text counts unless another screen sets it aside, as a popup's dim does.
  const Node* container = GetNode()->Parent();
  std::vector<Rect> texts;
  for (const VisibleElement& label : ui::VisibleLabels()) {
    const Node* screen = ScreenOf(label.node, container);
    if (!screen || screen == GetNode()) continue;
    if (const Node* over = ui::HitTest(label.rect.Center());
        over && ScreenOf(over, container) != screen && SetsAside(over)) {
      continue;
    }
    texts.push_back(label.rect);
  }
  // The toast is sliding in, by an offset on top of its place, so the place is moved and the offset kept.
  const Vec2 place{0, -ToastDrop(Screen::Size(), goToast->Rect().WorldRect().Size(), texts)};
  goToast->Rect().SetAnchoredPosition(goToast->Rect().AnchoredPosition() + place - std::exchange(place_, place));
}

Routine UINotifyAchievement::HideSoon() {
  // What it must keep clear of may come after it: a popup shown with it grows to its size, a headline pops in.
  for (const double end = Time::RealNow() + kStaySeconds; Time::RealNow() < end;) {
    co_await RealSeconds(kLookAgainSeconds);
    PlaceClearOfTexts();
  }
  Hide();
}

}  // namespace qv
