#include "game/menu/loading/LoadingText.h"

#include <string>

#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr float kDotSeconds = 0.5f;
constexpr int kDotSteps = 4;

}  // namespace

std::string LoadingDots(int step) { return std::string(step % kDotSteps, '.'); }

Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading) {
  words->SetText(isDownloading ? "Please wait while we finish the download" : "Loading");
  for (int step = 0;; ++step) {
    dots->SetText(LoadingDots(step));
    co_await RealSeconds(kDotSeconds);
  }
}

}  // namespace qv
