#include "game/menu/loading/LoadingText.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kDotSeconds = 0.5f;
constexpr int kDotSteps = 4;
/// Of the text's size: three dots and a little more.
constexpr float kDotsRoom = 1.f;

}  // namespace

NodeSpec LoadingCaption(Ref<Label>& words, Ref<Label>& dots, float size) {
  const float room = size * kDotsRoom;
  // As much room before the words as after them, so that they keep to the middle.
  return Row(
      {NodeSpec().Width(room), Caption({}, size).Into(words), LeftAligned(Caption({}, size)).Width(room).Into(dots)});
}

Routine AnimateLoadingText(Ref<Label> words, Ref<Label> dots, bool isDownloading) {
  words->SetText(isDownloading ? "Please wait while we finish the download" : "Loading");
  for (int step = 0;; ++step) {
    dots->SetText(std::string(step % kDotSteps, '.'));
    co_await RealSeconds(kDotSeconds);
  }
}

}  // namespace qv
