#include "game/app/PermissionPrompt.h"

#include "game/theme/Kit.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationCenter.h"

namespace qv {
namespace {

NotificationCenter& Center() { return Platform::Get().Notifications(); }

}  // namespace

void PermissionPrompt::Answer(bool isAllowed) { Center().Answer(isAllowed); }

Routine PermissionPrompt::Watch() {
  while (true) {
    co_await Until([] { return Center().IsPrompting(); });
    goSheet->SetActive(true);
    // A question that left unanswered would only come back at the next launch.
    co_await Until([] { return !Center().IsPrompting(); });
    goSheet->SetActive(false);
  }
}

NodeSpec PermissionPromptView(PermissionPrompt& ui) {
  const NodeSpec sheet = Panel({
      Row({Wiggling(Icon("icon_bell", 72)), Caption("Allow Quavelo to send notifications?", text_size::kBody)})
          .Gap(metrics::kGap),
      ButtonRow({QuietButton("Don't allow", ButtonSize::Small).OnClick(ui, &PermissionPrompt::Answer, false),
                 SecondButton("Allow", ButtonSize::Small).OnClick(ui, &PermissionPrompt::Answer, true)}),
  });
  const NodeSpec placed = NodeSpec(sheet).Width(metrics::kPageWidth).At(anchor::kTop, {0, -metrics::kGap});
  return Group({SlidesIn(placed, {0, 320}).Hidden().Into(ui.goSheet)}).Stretch();
}

}  // namespace qv
