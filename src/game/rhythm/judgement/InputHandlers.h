#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/rhythm/judgement/TouchWrapper.h"
#include "game/rhythm/lanes/Note.h"

namespace qv {
class Camera;
}

namespace qv::Tessaline {

class NoteArea;
class Track;

/// On the node that a lane's touch box belongs to.
class TrackTriggerArea : public Component {
 public:
  void TriggerNote(TouchWrapper touch) { OnNoteTrigger.Invoke(touch); }

  Event<TouchWrapper> OnNoteTrigger;
};

/// Hands each new touch to the lane under it, and tells the lanes below its node where their fingers are. It works in
/// the late update, so that a touch is judged on this frame's notes.
class BaseTouchHandler : public Component {
 public:
  /// The default value for a finger that is not there.
  virtual TouchWrapper GetTouchById(int id) const;

  void Start() override;
  void LateUpdate() override;

  Ref<Camera> camera;
  std::vector<Ref<NoteArea>> noteAreas;
  bool canTouch = true;

 protected:
  virtual void TouchAt(const Touch& touch) = 0;
};

/// Reaches every lane under the finger, through the interface too, while "CAN_TOUCH" allows it.
class TouchInputHandler : public BaseTouchHandler {
 public:
  void Awake() override;

 private:
  void TouchAt(const Touch& touch) override;
  void OnCanTouch(bool isAllowed) { canTouch = isAllowed; }
};

/// Reaches only the nearest thing under the finger, and nothing through the interface.
class InputSystemTouchHandler : public BaseTouchHandler {
 private:
  void TouchAt(const Touch& touch) override;
};

/// Answers the lanes below its node about keys; this one has none.
class BaseInputHandler : public Component {
 public:
  virtual bool GetTrackActionKeyDown(const Track* /*track*/, int /*index*/) const { return false; }
  virtual bool GetTrackActionKeyUp(const Track* /*track*/, int /*index*/) const { return false; }
  virtual bool GetTrackActionKey(const Track* /*track*/, int /*index*/) const { return false; }
  /// When the lane's key last went down, or came up, on the real clock.
  virtual std::optional<double> GetTrackActionKeyTime(const Track* /*track*/, int /*index*/) const { return {}; }
  virtual std::optional<double> GetTrackActionKeyUpTime(const Track* /*track*/, int /*index*/) const { return {}; }
  virtual bool GetTrackDirectionKey(Note::SwipeDirection /*direction*/) const { return false; }

  void Start() override;

  std::vector<Ref<NoteArea>> noteAreas;
};

class KeyboardInputHandler : public BaseInputHandler {
 public:
  bool GetTrackActionKeyDown(const Track* track, int index) const override;
  bool GetTrackActionKeyUp(const Track* track, int index) const override;
  bool GetTrackActionKey(const Track* track, int index) const override;
  std::optional<double> GetTrackActionKeyTime(const Track* track, int index) const override;
  std::optional<double> GetTrackActionKeyUpTime(const Track* track, int index) const override;
  bool GetTrackDirectionKey(Note::SwipeDirection direction) const override;

  /// Both are `Key::None` where no key is mapped.
  Key LaneKey(int index) const;
  Key DirectionKey(Note::SwipeDirection direction) const;

  /// A key's name for each lane.
  std::vector<std::string> keyMapping;
  Key up = Key::Up;
  Key down = Key::Down;
  Key left = Key::Left;
  Key right = Key::Right;
};

}  // namespace qv::Tessaline
