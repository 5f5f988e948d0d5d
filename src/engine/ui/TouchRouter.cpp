#include "engine/ui/TouchRouter.h"

#include <algorithm>
#include <optional>

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace qv {
namespace {

/// Where a control stood, until a while after it went, or after the last press there.
struct Vacancy {
  Ref<Node> control;
  Rect rect;
  double since = 0;
  std::optional<double> pressedAt;
};

std::vector<Vacancy> vacancies;

/// The latest press, wherever it landed.
struct {
  Vec2 point{};
  std::optional<double> at;
} lastPress;

bool IsVacant(Vacancy& vacancy, double now) {
  return now - vacancy.since < TouchRouter::kVacantSeconds ||
         (vacancy.pressedAt && now - *vacancy.pressedAt < TouchRouter::kTappingOnSeconds);
}

template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  std::vector<Handler*> handlers;
  if (!node || node->IsDestroyed()) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// Nothing is freed before the end of the frame, so a handler may destroy its own node.
template <class Handler>
void Send(const Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (Handler* handler : HandlersOn<Handler>(node)) (handler->*hook)(event);
}

Node* DragTargetFrom(Node* node, const PointerEvent& event) {
  for (; node; node = node->Parent()) {
    const std::vector<DragHandler*> handlers = HandlersOn<DragHandler>(node);
    const auto takes = [&](const DragHandler* handler) { return handler->TakesDrag(event); };
    if (!handlers.empty() && std::ranges::all_of(handlers, takes)) break;
  }
  return node;
}

bool CatchFlings(const Node* node) {
  bool hasCaught = false;
  for (; node; node = node->Parent()) {
    for (ScrollView* scroll : HandlersOn<ScrollView>(node)) hasCaught |= scroll->Catch();
  }
  return hasCaught;
}

}  // namespace

Node* TouchRouter::PressTargetFrom(Node* hit) {
  while (hit && std::ranges::none_of(HandlersOn<PointerHandler>(hit), &PointerHandler::TakesPresses))
    hit = hit->Parent();
  return hit;
}

bool TouchRouter::IsSettling(const Node* target, Vec2 point) {
  const Control* control = target ? target->Get<Control>() : nullptr;
  if (!control || !control->IsActiveAndEnabled()) return false;
  if (control->IsArming()) return true;
  const double now = Time::RealNow();
  return std::ranges::any_of(vacancies, [&](Vacancy& vacancy) {
    return IsVacant(vacancy, now) && vacancy.control.Get() != target && vacancy.rect.Contains(point);
  });
}

void TouchRouter::Vacate(Node& control) {
  const double now = Time::RealNow();
  std::erase_if(vacancies, [&](Vacancy& vacancy) { return !IsVacant(vacancy, now); });
  const Rect rect = control.Rect().WorldRect();
  if (rect.IsEmpty()) return;
  // The press that sent it away, as a tap on a Skip does, begins the taps that may go on there.
  const bool isPressed = lastPress.at && now - *lastPress.at < kTappingOnSeconds && rect.Contains(lastPress.point);
  vacancies.push_back({&control, rect, now, isPressed ? lastPress.at : std::nullopt});
}

void TouchRouter::ForgetVacancies() {
  vacancies.clear();
  lastPress = {};
}

// Taps that go on landing where a control went, quickly one after the other, are all meant for it.
void TouchRouter::KeepVacant(Vec2 point) {
  const double now = Time::RealNow();
  for (Vacancy& vacancy : vacancies) {
    if (IsVacant(vacancy, now) && vacancy.rect.Contains(point)) vacancy.pressedAt = now;
  }
  lastPress = {point, now};
}

void TouchRouter::Route() {
  std::erase_if(fingers_, [](const Finger& finger) { return !Input::FindTouch(finger.fingerId); });
  // A handler may cancel the touches.
  for (const Touch& touch : std::vector(Input::Touches().begin(), Input::Touches().end())) {
    Finger* finger = FindBy(fingers_, &Finger::fingerId, touch.fingerId);
    const bool isNew = !finger && touch.phase == TouchPhase::Began;
    if (isNew) finger = &fingers_.emplace_back(Finger{.fingerId = touch.fingerId, .pointerId = FreePointerId()});
    if (!finger) continue;

    const PointerEvent event{finger->pointerId, touch.position, touch.delta, touch.startPosition};
    if (isNew) Press(*finger, event);
    Move(*finger, event);
    if (touch.IsLifted()) Lift(*finger, event, touch.phase == TouchPhase::Ended);
  }
  TurnWheel();
}

int TouchRouter::FreePointerId() const {
  int id = 0;
  while (FindBy(fingers_, &Finger::pointerId, id)) ++id;
  return id;
}

void TouchRouter::Press(Finger& finger, const PointerEvent& event) {
  finger.hit = ui::HitTest(event.pressPosition);
  if (CatchFlings(finger.hit)) return;
  // Held unanswered, it still drags.
  Node* target = PressTargetFrom(finger.hit);
  const bool isSettling = IsSettling(target, event.pressPosition);
  KeepVacant(event.pressPosition);
  if (isSettling) return;
  finger.pressed = target;
  Send(finger.pressed, &PointerHandler::OnPointerDown, event);
}

void TouchRouter::Move(Finger& finger, const PointerEvent& event) {
  if (!finger.hasDragged && glm::distance(event.position, event.pressPosition) >= kDragThreshold) {
    finger.dragged = DragTargetFrom(finger.hit, event);
    if (!finger.dragged) return;
    finger.hasDragged = true;
    if (finger.dragged.Get() != finger.pressed.Get()) {
      Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Send(finger.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(finger.dragged, &DragHandler::OnDrag, event);
}

void TouchRouter::Lift(Finger& finger, const PointerEvent& event, bool mayClick) {
  finger.hit = nullptr;
  Node* pressed = std::exchange(finger.pressed, nullptr);
  Send(pressed, &PointerHandler::OnPointerUp, event);
  if (mayClick && !finger.hasDragged && pressed && ui::PressTargetAt(event.position) == pressed) {
    Send(pressed, &PointerHandler::OnPointerClick, event);
  }
  Send(std::exchange(finger.dragged, nullptr), &DragHandler::OnEndDrag, event);
}

void TouchRouter::TurnWheel() {
  if (Input::Wheel() == Vec2(0)) return;
  for (const Node* node = ui::HitTest(Input::PointerPosition()); node; node = node->Parent()) {
    for (DragHandler* handler : HandlersOn<DragHandler>(node)) {
      if (handler->OnWheel(Input::Wheel())) return;
    }
  }
}

}  // namespace qv
