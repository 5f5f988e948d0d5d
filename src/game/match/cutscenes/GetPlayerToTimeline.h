#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// On each cutscene object: fits its timeline to the match whenever the object is shown.
class GetPlayerToTimeline : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// Of the timeline, in seconds.
  double Duration() const { return 0; }
  /// Shows the timeline's last moment.
  void JumpToEnd() {}
  float GetTimeShowShadowAndSkill() const { return timeTurnOnShadowAndSkill; }

  float timeTurnOnShadowAndSkill = 0;
};

}  // namespace qv
