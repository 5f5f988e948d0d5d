#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

/// A page of the library that slides away under the next one and back again, staying open meanwhile.
class SlidingPage : public BaseUI {
 public:
  /// Null unless that screen is open and is such a page.
  static SlidingPage* FindVisible(UIIndex index);

  void PlayShow(Action onShown = {});
  void PlayHide();
  /// The search returns to this page.
  void ShowSearchSongClicked();

 private:
  Tween SlideTo(float presence);
  void SetPresence(float presence);

  float presence_ = 0;
  Tween slide_;
};

NodeSpec SearchButton();
/// Back, the title and the search, over the content.
NodeSpec SlidingPageView(SlidingPage& page, NodeSpec title, NodeSpecs content);

}  // namespace qv
