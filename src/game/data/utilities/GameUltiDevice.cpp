#include "engine/input/Input.h"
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
    Screens()->ShowUI(UIIndex::UINoInternet, UINoInternetParam{.isSearching = isSearching && !SceneName::IsMatch()});
  }
  return false;
}

bool GameUlti::IsNoInternetShown() { return Screens()->FindUIVisible(UIIndex::UINoInternet) != nullptr; }

void GameUlti::Update() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
  if (SceneName::IsMatch() && Screens()->FindUIVisible(UIIndex::UIGameplay)) return;
  ShowTouchParticle();
}

void GameUlti::ShowTouchParticle() {
  if (!touchParticle) return;
  touchParticle->GetNode()->SetPosition({Input::PointerPosition(), 0});
  touchParticle->SetActive(true);
  for (UIParticles* effect : touchParticle->GetNode()->GetAllInChildren<UIParticles>()) effect->Play();
}

}  // namespace qv
