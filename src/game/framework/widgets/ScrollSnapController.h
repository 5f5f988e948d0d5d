#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace qv {

class Button;
class ScrollView;

/// Makes the horizontal scroll view on its node a carousel, which snaps to its pages and turns them by itself.
class ScrollSnapController : public Component, public DragHandler {
 public:
  void OnNextButton();
  void OnPrevButton();
  void Next();
  void Previous();
  /// Wraps from the last page to the first.
  void AutoNext();
  void ScrollToIndex(int index, bool immediate = false);
  void UpdateButtons();
  /// Puts off the automatic turning.
  void RegisterUserInteraction();

  void Start() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent&) override { isLerping = false; }
  void OnEndDrag(const PointerEvent& event) override;

  /// By default the node's own scroll view and its content.
  Ref<ScrollView> scrollRect;
  Ref<Node> content;
  /// Both may be empty.
  Ref<Button> nextButton;
  Ref<Button> prevButton;
  std::vector<Ref<Node>> items;
  int currentIndex = 0;

  float lerpSpeed = 10;
  bool autoScroll = true;
  float scrollInterval = 3;
  float resetInteractionDelay = 5;

 private:
  void TakePages();
  void Glide();
  void CountDown();

  float targetPosition = 0;
  bool isLerping = false;
  float autoScrollTimer = 0;
  bool userInteracted = false;
  float interactionTimer = 0;
};

}  // namespace qv
