#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv {

class BarControl;
class CoinsManager;

/// The screen manager of the menu scene.
class UIManager : public SingletonMono<UIManager, ScreenManager> {
 public:
  Ref<BarControl> barControl;
  Ref<CoinsManager> coinsManager;
  bool isInited = false;
  /// Raised once the whole scene has woken. The menu scene binds the opening of its first screen to it.
  Event<> onInited;

  void Start() override;

 protected:
  void OnCreated(BaseUI& ui) override;
};

}  // namespace qv
