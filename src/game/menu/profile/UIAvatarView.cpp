/*
 * Lays out the avatar popup: a preview of the chosen card above a scrolling list of faces. Rows
 * are made from one template, FaceRow, whose faces are bound to the row's own list, while the
 * preview's parts are bound to UIAvatar. Taps on faces go to the AvatarItem, and Choose goes to
 * the screen.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menu/profile/AvatarItem.h"
#include "game/menu/profile/UIAvatar.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kFaceSide = 176;

/// The ring marks the face being looked at, owned or not; whether it is worn or can be is the preview's to say. The
/// padlock lies over the ring.
NodeSpec FaceView(AvatarItem& item) {
  return Portrait(Picture().Into(item.imgCard), kFaceSide, palette::kPurple)
      .Children({Skin("ring", -6).Tint(palette::kGold).Stretch().Into(item.goSelect),
                 Icon("icon_lock", 56).At(anchor::kBottomLeft).Into(item.goLock)})
      .OnClick(item, &AvatarItem::OnChooseClicked);
}

NodeSpec FaceRow(CellViewAvatarItem& row) {
  // Uses the same number as UIAvatar's row arithmetic, so that each row has a face for every id it
  // is meant to show.
  return Row(Times(UIAvatar::numberOfCellsPerRow, [&row](int) { return Embed(FaceView).Into(row.lsAvatarItems); }))
      .Justify(Alignment::Start)
      .Padding(20, 0)
      .Gap(metrics::kGap)
      .Height(kFaceSide + 4);
}

NodeSpec Preview(UIAvatar& ui) {
  // The button and the "In use" mark share one place, since at most one of them is shown; for a
  // card not owned, neither is.
  const NodeSpec state = Stack({
      MainButton("Choose", ButtonSize::Small).Width(300).Into(ui.btnChoose).OnClick(ui, &UIAvatar::OnConfirmClicked),
      Amount("icon_check", "In use").Into(ui.goBtnInUse),
  });
  return Row({Portrait(Picture().Into(ui.imgSelectedCard), 280, palette::kGold),
              Column({Caption()
                          .With<Label>([](Label& hint) { hint.EditStyle().wrap = true; })
                          .Into(ui.txtSelectAvatar)
                          .FillWidth()
                          .Height(130),
                      NodeSpec(state).Height(110)})
                  .Gap(metrics::kSmallGap)
                  .Grow()})
      .Gap(metrics::kGap);
}

}  // namespace

NodeSpec AvatarView(UIAvatar& ui) {
  const NodeSpec faces =
      RecyclingArea({Embed(FaceRow).Into(ui.avatarItemTemplate)}).Height(860).Into(ui.scrollerAvatarItem);
  return Popup("Avatar", Column({Preview(ui), Well({faces}).Padding(metrics::kGap, 6)}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
