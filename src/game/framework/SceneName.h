/*
 * Names the scenes and compares them with the active one, so each text must match its scene's name
 * exactly.
 */
#pragma once

#include "engine/scene/Scenes.h"

namespace qv {

struct SceneName {
  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kMenu = "MainMenu";
  static constexpr const char* kMatch = "Gameplay";

  static bool IsMenu() { return Scenes::Active()->Name() == kMenu; }
  static bool IsMatch() { return Scenes::Active()->Name() == kMatch; }
};

}  // namespace qv
