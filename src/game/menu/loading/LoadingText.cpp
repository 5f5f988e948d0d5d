#include "game/menu/loading/LoadingText.h"

#include <string>

#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr float kDotSeconds = 0.5f;
constexpr int kDotSteps = 4;

}  // namespace

Routine AnimateLoadingText(Ref<Label> label, bool isDownloading) {
  const std::string text = isDownloading ? "Please wait while we finish the download" : "Loading";
  for (int step = 0;; ++step) {
    label->SetText(text + std::string(step % kDotSteps, '.'));
    co_await RealSeconds(kDotSeconds);
  }
}

}  // namespace qv
