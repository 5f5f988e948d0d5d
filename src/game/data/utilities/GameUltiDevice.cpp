/*
 * Checks the connection and tells the player when it is missing, and shows a particle effect where
 * the player taps. Each update first ends an effect whose control has gone, then starts one for a
 * new tap. The two touch fields carry the pressed control from the tap to the later updates.
 */
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UIParticles.h"
#include "game/data/utilities/GameUlti.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "platform/Platform.h"
#include "platform/net/Network.h"

namespace qv {

bool GameUlti::CheckInternetOnly() { return Platform::Get().Net().IsReachable(); }

bool GameUlti::StartCheckNoInternet(bool isSearching, bool isShowText) {
  if (CheckInternetOnly()) return true;
  if (isShowText) {
    Screens()->ShowUI(UIIndex::UIInfoText,
                      UIInfoTextParam{.content = "Assets couldn't be downloaded. Please check your internet."});
  } else {
    // During a match the notice is never marked as searching, whatever the caller asks.
    Screens()->ShowUI(UIIndex::UINoInternet, UINoInternetParam{.isSearching = isSearching && !SceneName::IsMatch()});
  }
  return false;
}

bool GameUlti::IsNoInternetShown() { return Screens()->FindUIVisible(UIIndex::UINoInternet) != nullptr; }

void GameUlti::Update() {
  EndTouchParticleLeftOver();
  const std::span<const Touch> touches = Input::Touches();
  // Only the first touch counts, and only in the update where it begins, so holding or dragging
  // does not restart the effect.
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
  if (SceneName::IsMatch() && Screens()->FindUIVisible(UIIndex::UIGameplay)) return;
  ShowTouchParticle();
}

void GameUlti::ShowTouchParticle() {
  if (!touchParticle) return;
  touchTarget_ = ui::PressTargetAt(Input::PointerPosition());
  // Kept apart from the reference, which also becomes empty when its control is destroyed. Without
  // this flag, a tap on empty space would look like a control that has gone.
  isTouchOnTarget_ = touchTarget_;
  touchParticle->GetNode()->SetPosition({Input::PointerPosition(), 0});
  touchParticle->SetActive(true);
  for (UIParticles* effect : touchParticle->GetNode()->GetAllInChildren<UIParticles>()) effect->Play();
}

// The ring answers a press on a control. Once that control has gone, as when the press closed its popup, the ring would
// be left over the words of what came in its place.
void GameUlti::EndTouchParticleLeftOver() {
  if (!touchParticle || !touchParticle->GetNode()->IsActive() || !isTouchOnTarget_) return;
  // A control that is merely hidden, by itself or through a parent, counts as gone too.
  if (!touchTarget_ || !touchTarget_->IsActiveInHierarchy()) touchParticle->SetActive(false);
}

}  // namespace qv
