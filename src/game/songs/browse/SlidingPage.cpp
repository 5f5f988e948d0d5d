/*
 * Slides a page in and out by one number, its presence, from 0 (gone) to 1 (in place). PlayShow
 * and PlayHide pick the goal, SlideTo runs the tween, and SetPresence turns each step into opacity
 * and offset. PlayHide only moves the page out of sight and does not close it.
 */
#include "game/songs/browse/SlidingPage.h"

#include "engine/ui/CanvasGroup.h"
#include "game/framework/screens/MenuParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 160;

}  // namespace

SlidingPage* SlidingPage::FindVisible(UIIndex index) { return Screens()->FindUIVisible<SlidingPage>(index); }

void SlidingPage::PlayShow(Action onShown) {
  SetPresence(0);
  SlideTo(1).OnComplete(std::move(onShown));
}

void SlidingPage::PlayHide() { SlideTo(0); }

Tween SlidingPage::SlideTo(float presence) {
  // Set at the start of the slide, so a leaving page stops taking touches before it has faded.
  GetNode()->GetOrAdd<CanvasGroup>()->blocksRaycasts = presence > 0;
  // Otherwise two tweens would both write presence_; the new one carries on from the last value.
  slide_.Kill();
  return slide_ = TweenValue(this, presence_, presence, kSlideSeconds, [this](float now) { SetPresence(now); });
}

void SlidingPage::SetPresence(float presence) {
  presence_ = presence;
  GetNode()->GetOrAdd<CanvasGroup>()->alpha = presence;
  RectTransform& content = GetNode()->Find("Content")->Rect();
  // At a presence of 0.25 the content stands 0.75 * 160 = 120 aside.
  content.SetAnchoredPosition({(1 - presence) * kSlideDistance, content.AnchoredPosition().y});
}

void SlidingPage::ShowSearchSongClicked() { Manager()->ShowUI(UIIndex::UISongSearch, UIPrevParam{.uiIndex = uiIndex}); }

NodeSpec SearchButton() { return IconButton("icon_search", Hue::Purple, 112).Named("Search"); }

NodeSpec SlidingPageView(SlidingPage& page, NodeSpec title, NodeSpecs content) {
  content.insert(content.begin(), BackHeader(BackButton().OnClick(page, &BaseUI::OnCloseClick), std::move(title),
                                             {SearchButton().OnClick(page, &SlidingPage::ShowSearchSongClicked)}));
  return MenuPage(std::move(content));
}

}  // namespace qv
