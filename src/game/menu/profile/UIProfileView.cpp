/*
 * Lays out the profile popup and ties it to its screen object. Into hands the built labels, images
 * and nodes to the fields of UIProfile, and OnClick sends taps to its methods. ProfileView stacks
 * the avatar, the name and a grid of scores in one column. No player data is written here, so the
 * labels are filled through those fields.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menu/profile/UIProfile.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;

NodeSpec Avatar(UIProfile& ui) {
  // Kept const, so the placement below is applied to a copy.
  const NodeSpec pencil = Stack({Skin("round_cyan"), Icon("icon_edit", 56).Nudge({0, 4})}).Size(metrics::kTouch);
  // The click belongs to the whole stack: a tap on the portrait opens the avatar editor just as
  // one on the pencil does.
  return Stack({Glow(560, palette::kPink.WithAlpha(0.6f)), Portrait(Picture().Into(ui.imgAvatar), 320, palette::kGold),
                NodeSpec(pencil).At(anchor::kBottomRight), Badge().At(anchor::kTopRight, {-24, -24}).Into(ui.goNotify)})
      .Named("ChangeAvatar")
      .OnClick(ui, &UIProfile::OnChangeAvatarClicked);
}

// The width limit keeps a long name from pushing the pencil out of the row, and the whole row
// takes the tap.
NodeSpec Name(UIProfile& ui) {
  return Row({Title().Into(ui.txtName).MaxWidth(700), Icon("icon_edit", 64)})
      .Gap(kGap)
      .Height(metrics::kTouch)
      .Named("ChangeName")
      .OnClick(ui, &UIProfile::OnChangeNameClicked);
}

// Takes a list of figures because a tile may show more than one: talent has its value and a green
// bonus beside it.
NodeSpec Score(const char* icon, const char* name, NodeSpecs figures) {
  const NodeSpec words = Column({Subtitle(name), Row(std::move(figures)).Gap(kSmallGap)}).Align(Alignment::Start);
  return Row({Icon(icon, 104), words})
      .Background("panel_inset")
      .Justify(Alignment::Start)
      .Padding(kGap, 0)
      .Gap(kGap)
      .Height(156)
      .FillWidth();
}

}  // namespace

NodeSpec ProfileView(UIProfile& ui) {
  // Six tiles in two columns make three rows. The wins and losses are counts, and only
  // txtWinPercentRate takes the percentage.
  const NodeSpec scores =
      TileGrid(2, {
                      Score("icon_talent", "Talent",
                            {Figure().Into(ui.txtTalent), Caption().Tint(palette::kGreen).Into(ui.txtBonus)}),
                      Score("trophy", "Trophies", {Figure().Into(ui.txtTrophy)}),
                      Score("icon_battle", "Wins", {Heading().Into(ui.txtWinRate)}),
                      Score("icon_shield", "Losses", {Heading().Into(ui.txtLoseRate)}),
                      Score("icon_chart", "Win rate", {Heading().Into(ui.txtWinPercentRate)}),
                      Score("icon_crown", "Perfect wins", {Heading().Into(ui.txtPerfectWinRate)}),
                  });
  return Popup("Profile", Column({Avatar(ui), Name(ui), scores}).Gap(kGap),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
