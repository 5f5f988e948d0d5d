#pragma once

#include "engine/ui/ScrollView.h"

namespace qv {

/// A scroll view that follows only the mouse or the first finger.
class CustomScrollRect : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    if (event.pointerId > 0) return;
    activeTouchId = event.pointerId;
    ScrollView::OnBeginDrag(event);
  }

  void OnDrag(const PointerEvent& event) override {
    if (event.pointerId == activeTouchId) ScrollView::OnDrag(event);
  }

  void OnEndDrag(const PointerEvent& event) override {
    if (event.pointerId != activeTouchId) return;
    ScrollView::OnEndDrag(event);
    activeTouchId = kNoPointer;
  }

 private:
  static constexpr int kNoPointer = -1;

  int activeTouchId = kNoPointer;
};

}  // namespace qv
