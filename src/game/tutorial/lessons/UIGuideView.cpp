/*
 * Builds the guide's popup and fills the references that UIGuide animates and writes to. The
 * skeleton and the still picture share one column, and OnSetUp leaves just one of them active.
 */
#include "engine/assets/Sprite.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cast/cardart/SkeletonViews.h"
#include "game/theme/Kit.h"
#include "game/tutorial/lessons/UIGuide.h"

namespace qv {

NodeSpec GuideView(UIGuide& ui) {
  constexpr float kPictureWidth = 760;
  // Ordered by `indexGuide`: the two animated guides come first and have no sprite.
  ui.lsSpriteGuides = {nullptr, nullptr, Sprite::Find("guide_streak"), Sprite::Find("guide_perfect_zone")};
  const NodeSpec body = Column({
      GuideArt().Width(kPictureWidth).Into(ui.skeletonGraphic),
      Picture().Width(kPictureWidth).Into(ui.imgGuide),
      Heading().Into(ui.txtDescription),
      MainButton("OK", ButtonSize::Large)
          .Width(metrics::kPopupWidth / 2)
          .OnClick(ui, &UIGuide::OnCloseClick)
          .Alpha(0)
          .Into(ui.canvasGroupBtnOk),
  });
  // Only the window is inside the scaled frame, so the dimming behind it keeps its size.
  return Group({Dim(), Stack({PopupWindow(Caption().Into(ui.txtTitle), body)}).Alpha(1).Into(ui.canvasGroupFrame)});
}

}  // namespace qv
