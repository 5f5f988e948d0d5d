/*
 * Sets the words once, then redraws the dots every half second of real time until the caller stops
 * the routine.
 */
#include "game/menu/loading/LoadingText.h"

#include "engine/ui/Label.h"
#include "game/theme/Labels.h"

namespace qv {
namespace {

constexpr float kDotSeconds = 0.5f;

}  // namespace

Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading) {
  words->SetText(isDownloading ? "Please wait while we finish the download" : "Loading");
  for (int step = 0;; ++step) {
    dots->SetText(LoadingDots(step));
    co_await RealSeconds(kDotSeconds);
  }
}

}  // namespace qv
