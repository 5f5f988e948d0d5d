#include "game/app/SaveNotice.h"

#include "engine/ui/Label.h"
#include "game/app/LoadingScene.h"
#include "game/data/save/GameSaveManager.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// Long enough to read it twice; it lies over what a screen shows at its top.
constexpr double kReadingSeconds = 8;
constexpr float kWarningSide = metrics::kTouch;

}  // namespace

const char* SaveNotice::TextOf(WriteFault fault) {
  switch (fault) {
    case WriteFault::None:
      break;
    case WriteFault::ReadOnly:
      return "Your progress can't be saved: the game's folder is read-only. Make it writable.";
    case WriteFault::DiskFull:
      return "Your progress can't be saved: the disk is full. Free some space on it.";
    case WriteFault::InTheWay:
      return "Your progress can't be saved: a file is in the way in the game's folder. Move it.";
    case WriteFault::Other:
      return "Your progress can't be saved: the disk refused it. Keep playing; it tries again.";
  }
  return "";
}

Routine SaveNotice::Watch() {
  while (true) {
    co_await Until([] { return GameSaveManager::Trouble() != WriteFault::None; });
    const WriteFault shown = GameSaveManager::Trouble();
    const auto hasChanged = [shown] { return GameSaveManager::Trouble() != shown; };
    txtCause->SetText(TextOf(shown));
    while (!hasChanged()) {
      goWarning->SetActive(false);
      goSheet->SetActive(true);
      // Over the loading screen it is shown, but its time to be read begins in the menu or the match.
      co_await Until([&] { return hasChanged() || !LoadingScene::IsShowing(); });
      const Deadline read(kReadingSeconds, TimeBase::Real);
      co_await Until([&] { return hasChanged() || read.HasPassed(); });
      goSheet->SetActive(false);
      goWarning->SetActive(!hasChanged());
      isAsked_ = false;
      co_await Until([&] { return hasChanged() || isAsked_; });
    }
    goWarning->SetActive(false);
  }
}

NodeSpec SaveNoticeView(SaveNotice& ui) {
  const NodeSpec sheet =
      Panel({
                Row({Wiggling(Icon("icon_warning", 72)), LeftAligned(Body().Grow().Into(ui.txtCause))})
                    .Gap(metrics::kGap),
            })
          .BlocksTouches(false);
  const NodeSpec placed = NodeSpec(sheet).Width(metrics::kPageWidth).At(anchor::kTop, {0, -metrics::kGap});
  const NodeSpec warning = IconButton("icon_warning", Hue::Gold, kWarningSide)
                               .Named("SaveWarning")
                               .OnClick(ui, &SaveNotice::OnWarningClick)
                               .At(anchor::kLeft, {metrics::kGap, 0});
  return Group({SlidesIn(placed, {0, 320}).Hidden().Into(ui.goSheet), Pulsing(warning).Hidden().Into(ui.goWarning)})
      .Stretch();
}

}  // namespace qv
