/*
 * Shows the guide that belongs to the saved play count, as a looping skeleton animation or a still
 * picture, with texts from the remote config. Closing it logs the technique for the first two
 * guides, shrinks the frame and, when that tween completes, goes on to the lesson screen or to the
 * HUD's countdown.
 */
#include "game/tutorial/lessons/UIGuide.h"

#include "engine/core/Lists.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/hud/UIGameplay.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/sound/Sounds.h"

namespace qv {
namespace {

constexpr int kHoldGuide = 0;
constexpr int kSwipeGuide = 1;
constexpr float kFrameSeconds = 0.3f;
constexpr float kOkDelay = 0.75f;
constexpr float kOkSeconds = 1;

}  // namespace

void UIGuide::OnSetUp(const UIParamRef&) {
  isClosing_ = false;
  PlaySound(SoundIndex::PopupOpen);
  canvasGroupFrame->alpha = 1;
  canvasGroupFrame->GetNode()->SetLocalScale(0);
  TweenScale(canvasGroupFrame->GetNode(), 1, kFrameSeconds);

  // The guides lag one match behind the play count: 1 gives guide 0 and 2 gives guide 1, while 0
  // also gives guide 0. Counts past the end repeat the last guide. The list must not be empty,
  // since the clamp needs an upper bound of at least 0.
  indexGuide = std::clamp(CurrentSave().countPlayGame - 1, 0, Count(lsSpriteGuides) - 1);
  const bool isAnimated = indexGuide <= kSwipeGuide;
  skeletonGraphic->SetActive(isAnimated);
  imgGuide->SetActive(!isAnimated);
  imgGuide->SetSprite(lsSpriteGuides[indexGuide]);
  if (isAnimated) PlayAnimation(indexGuide == kSwipeGuide ? "Swipe" : "Hold", true);

  // Without an entry for this guide the labels keep the text they have.
  if (const auto& guides = RemoteConfigManager::configNewGuideData.guideDatas; HasIndex(guides, indexGuide)) {
    txtTitle->SetText(guides[indexGuide].title);
    txtDescription->SetText(guides[indexGuide].description);
  }
  GameSaveManager::Save();
  FadeIn(canvasGroupBtnOk, kOkSeconds).SetDelay(kOkDelay);
}

void UIGuide::PlayAnimation(std::string_view name, bool loop) { skeletonGraphic->SetAnimation(0, name, loop); }

void UIGuide::OnCloseClick() {
  // A second click during the closing tween ends here, so the event is logged and the match
  // started once for each showing.
  if (std::exchange(isClosing_, true)) return;
  if (indexGuide == kHoldGuide) LogPlayerEvent(AnalyticNameEvent::tutorial_hold);
  if (indexGuide == kSwipeGuide) {
    LogPlayerEvent(AnalyticNameEvent::tutorial_swipe,
                   {{AnalyticNameParameter::mode, GameController::Instance()->isPVP ? "pvp" : "pve"}});
  }
  // The opening tween may still be running and would fight the closing one over the same scale.
  KillTweens(canvasGroupFrame->GetNode());
  TweenScale(canvasGroupFrame->GetNode(), 0, kFrameSeconds).OnComplete({this, &UIGuide::StartMatch});
}

void UIGuide::StartMatch() {
  const bool hasLesson = CurrentSave().countPlayGame < ConfigDefault::Instance()->numberPVETutorial;
  if (hasLesson && !GameController::Instance()->isPVP) {
    Manager()->ShowUI(UIIndex::UITutorialGameplay);
  } else if (UIGameplay* hud = UIGameplay::Visible()) {
    // The routine belongs to the HUD because this screen hides itself right below.
    hud->StartRoutine(hud->CountdownStartGame());
  }
  Hide();
}

}  // namespace qv
