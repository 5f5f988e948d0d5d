/*
 * Turns raw touches and keys into lane input. At start each handler finds the note areas below its
 * node and puts itself into them, so that the lanes can later ask it about a finger or a key. New
 * touches are cast as rays from the camera, and a box that belongs to a trigger area passes the
 * touch on through that area's event. Key queries go from a lane index, or a swipe direction, to a
 * key and then to the input system.
 */
#include "game/rhythm/judgement/InputHandlers.h"

#include "engine/contacts/Contacts.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/framework/Observer.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/LaneLayout.h"

namespace qv::Tessaline {
namespace {

// The result says whether the box belongs to a lane, not whether a note was hit.
bool Trigger(const RayHit& hit, const Touch& touch) {
  TrackTriggerArea* area = hit.collider->GetNode()->GetInParent<TrackTriggerArea>();
  if (area) area->TriggerNote(TouchWrapper(touch));
  return area != nullptr;
}

// An unmapped lane answers false here, so `Key::None` never reaches the input query.
bool Holds(bool (*query)(Key), Key key) { return key != Key::None && query(key); }

}  // namespace

void BaseTouchHandler::Start() {
  for (NoteArea* area : GetNode()->GetAllInChildren<NoteArea>()) {
    noteAreas.emplace_back(area);
    area->touchInputHandler = this;
  }
}

void BaseTouchHandler::LateUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) TouchAt(touch);
  }
}

TouchWrapper BaseTouchHandler::GetTouchById(int id) const {
  const Touch* touch = Input::FindTouch(id);
  return touch ? TouchWrapper(*touch) : TouchWrapper();
}

void TouchInputHandler::Awake() { Listen(this, ObserverNameEvent::CAN_TOUCH, &TouchInputHandler::OnCanTouch); }

void TouchInputHandler::TouchAt(const Touch& touch) {
  if (!canTouch) return;
  for (const RayHit& hit : Contacts::RaycastAll(camera->ScreenPointToRay(touch.position))) {
    // Boxes with another tag are passed over. A touch box with no trigger area above it ends the
    // walk, and lanes later in the list get nothing.
    if (hit.collider->GetNode()->tag == lane::kTouchTag && !Trigger(hit, touch)) return;
  }
}

void InputSystemTouchHandler::TouchAt(const Touch& touch) {
  if (ui::HitTest(touch.position)) return;
  if (const auto hit = Contacts::Raycast(camera->ScreenPointToRay(touch.position))) Trigger(*hit, touch);
}

void BaseInputHandler::Start() {
  for (NoteArea* area : GetNode()->GetAllInChildren<NoteArea>()) {
    noteAreas.emplace_back(area);
    area->keyboardInputHandler = this;
  }
}

// An index outside the mapping and a name that is no key both end as `Key::None`.
Key KeyboardInputHandler::LaneKey(int index) const {
  return HasIndex(keyMapping, index) ? KeyFromName(keyMapping[index]).value_or(Key::None) : Key::None;
}

Key KeyboardInputHandler::DirectionKey(Note::SwipeDirection direction) const {
  // The order must match the values of `SwipeDirection`, which index this array: value 2 gives
  // `left`.
  const std::array keys{up, down, left, right};
  return HasIndex(keys, static_cast<int>(direction)) ? keys[static_cast<int>(direction)] : Key::None;
}

bool KeyboardInputHandler::GetTrackActionKeyDown(const Track* /*track*/, int index) const {
  return Holds(Input::GetKeyDown, LaneKey(index));
}

bool KeyboardInputHandler::GetTrackActionKeyUp(const Track* /*track*/, int index) const {
  return Holds(Input::GetKeyUp, LaneKey(index));
}

bool KeyboardInputHandler::GetTrackActionKey(const Track* /*track*/, int index) const {
  return Holds(Input::GetKey, LaneKey(index));
}

std::optional<double> KeyboardInputHandler::GetTrackActionKeyTime(const Track* /*track*/, int index) const {
  const Key key = LaneKey(index);
  // Empty means that the lane has no key, so callers need not tell a missing key from a time.
  return key == Key::None ? std::nullopt : std::optional(Input::KeyDownTime(key));
}

std::optional<double> KeyboardInputHandler::GetTrackActionKeyUpTime(const Track* /*track*/, int index) const {
  const Key key = LaneKey(index);
  return key == Key::None ? std::nullopt : std::optional(Input::KeyUpTime(key));
}

bool KeyboardInputHandler::GetTrackDirectionKey(Note::SwipeDirection direction) const {
  return Holds(Input::GetKey, DirectionKey(direction));
}

}  // namespace qv::Tessaline
