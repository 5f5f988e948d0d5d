/*
 * Times the gap between clicks on one button and passes a quick enough pair to the HUD.
 */
#include "game/match/hud/UIDoubleClick.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/match/hud/UIGameplay.h"

namespace qv {

void UIDoubleClick::Start() { GetNode()->Get<Button>()->onClick.AddListener({this, &UIDoubleClick::OnClicked}); }

void UIDoubleClick::OnClicked() {
  // The initial -1 keeps a first click from pairing up; two clicks 0.2 s apart fall within the
  // default 0.3.
  const double sinceLast = Time::Now() - std::exchange(lastClickTime, Time::Now());
  if (sinceLast > doubleClickThreshold || isDoubleClick) return;
  Log::Info("Double Click Detected");
  uiGameplay->OnFastForwardCutscene();
  isDoubleClick = true;
}

}  // namespace qv
