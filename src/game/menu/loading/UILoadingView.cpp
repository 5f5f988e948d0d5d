#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menu/loading/LoadingStage.h"
#include "game/menu/loading/UILoading.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec LoadingView(UILoading& ui) {
  return Group({
                   // Not a direct child, or the menu would lay its bars over it as over a page.
                   Group({Backdrop(Scenery::Stage)}).Stretch(),
                   LoadingStage(LoadingCaption(ui.txtLoading, ui.txtLoadingDots, text_size::kBody),
                                BarFill().Into(ui.imgLoading)),
                   QuietButton("Cancel", ButtonSize::Small)
                       .Named("Cancel")
                       .At(anchor::kBottom, {0, 60})
                       .Into(ui.goBtnCancel)
                       .OnClick(ui, &UILoading::OnCancelClicked),
               })
      .Stretch();
}

}  // namespace qv
