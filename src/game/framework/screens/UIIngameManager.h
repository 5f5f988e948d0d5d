#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {

/// The screen manager of the match scene. The match's set-up calls its `Init`.
class UIIngameManager : public SingletonMono<UIIngameManager, ScreenManager> {
 public:
  /// The layer for a song's interface effects.
  Ref<Node> transAnimUI;
};

}  // namespace qv
