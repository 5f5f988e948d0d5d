#pragma once

#include "game/rhythm/judgement/TouchWrapper.h"

namespace qv::Tessaline {

class NoteArea;

/// Takes the lanes' input in place of the judgement, once connected with `Outlet<LaneRecorder>::Connect`.
class LaneRecorder {
 public:
  virtual bool IsRecording() const = 0;
  /// A finger or a key has come down on the lane.
  virtual void OnLaneTouched(NoteArea& lane, const TouchWrapper& touch) = 0;
  /// Every frame, with the finger that the lane follows.
  virtual void OnLaneFrame(NoteArea& lane, const TouchWrapper& touch) = 0;

 protected:
  ~LaneRecorder() = default;
};

}  // namespace qv::Tessaline
