/*
 * Builds the node tree of the card popup. Each helper returns one part and binds its changing
 * widgets to the fields of UICardDetail with Into, so texts and icons left empty here are filled
 * by OnSetUp. Clicks lead straight to the methods of that class.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/detail/UICardDetail.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Sizes both the card and the sparkles behind it, so the two stay matched.
constexpr float kCardWidth = 390;
constexpr float kButtonHeight = 164;

// The label and the gain mark are taken by reference because the row binds them to fields of the
// screen.
NodeSpec StatRow(const char* icon, const char* name, Ref<Label>& value, Ref<Node>& gainMark) {
  const NodeSpec figures = Column({Subtitle(name), Caption({}, text_size::kBody).Into(value)});
  return Row({Skin("panel_inset"), Icon(icon, 76), LeftAligned(figures).Align(Alignment::Start).Grow(),
              Floating(Icon("icon_upgrade", 56), 4).Into(gainMark)})
      .Gap(16)
      .Padding(20, 0)
      .Height(116)
      .FillWidth();
}

NodeSpec RarityPill(UICardDetail& ui) {
  // The outline is a part of its own so that ShowDescription can tint it like the text.
  return Row({Skin("pill_inset"), Skin("outline").Into(ui.imgFrameRarity), Outlined(Heading()).Into(ui.txtRarity)})
      .Height(76)
      .FillWidth();
}

NodeSpec BandButton(UICardDetail& ui) {
  // The click belongs to the row as a whole, so the icon and the arrow open the band popup too.
  return ListRow({Icon({}, 104).Into(ui.imgBand),
                  LeftAligned(Column({Subtitle("Band"), Heading().Into(ui.txtBand)})).Align(Alignment::Start).Grow(),
                  Icon("icon_chevron_right", 56)})
      .Named("Band")
      .OnClick(ui, &UICardDetail::ShowInfoBandClicked);
}

NodeSpec Skill(UICardDetail& ui) {
  const NodeSpec words = Column({Caption({}, text_size::kBody).Into(ui.txtKillName), Hint().Into(ui.txtKillInfo)});
  // The purple glow comes first in the stack and so lies behind the skill icon.
  return Well({Row({Stack({Glow(200, palette::kPurple), Icon({}, 104).Into(ui.imgSkill)}),
                    LeftAligned(words).Align(Alignment::Stretch).Gap(6).Grow()})
                   .Gap(metrics::kGap)
                   .FillWidth()});
}

NodeSpec Buttons(UICardDetail& ui) {
  // The coin and the price are bound separately. At the top level the coin is hidden while the
  // label stays and reads "Max Level".
  const NodeSpec price = Row({Icon("coin", 56).Into(ui.goCoin), Caption().Into(ui.txtGemUpgrade)}).Gap(8);
  return ButtonRow({
      SecondButton(Caption().Into(ui.txtChoose))
          .Named("Choose")
          .Height(kButtonHeight)
          .OnClick(ui, &UICardDetail::OnChooseClicked)
          .Into(ui.btnChoose),
      Pays(MainButton(Column({Caption("Upgrade"), price})))
          .Named("Upgrade")
          .Height(kButtonHeight)
          .OnClick(ui, &UICardDetail::OnUpgradeClicked)
          .Into(ui.btnUpgrade),
  });
}

}  // namespace

NodeSpec CardDetailView(UICardDetail& ui) {
  const NodeSpec card =
      Stack({Sparkles(CardSize(kCardWidth)), DetailCardCell(kCardWidth).Into(ui.slotCardLibraryItem)});
  // Constant, so the popup below lays out a copy, made by NodeSpec(stats).
  const NodeSpec stats = Column({
      RarityPill(ui),
      StatRow("icon_vocal", "Vocal", ui.txtVocal, ui.goVocalUpgrade),
      StatRow("icon_visual", "Visual", ui.txtVisual, ui.goVisualUpgrade),
      StatRow("icon_dance", "Dance", ui.txtDance, ui.goDanceUpgrade),
  });
  // The button row is bound as a whole to goButtons, which is hidden for a card not owned. The
  // close button names the base method, but the call is virtual and reaches the override that
  // enables the menu bar again.
  return Popup(
      Caption().Into(ui.txtName),
      Column({
                 Row({card, NodeSpec(stats).Justify(Alignment::Stretch).FillHeight().Grow()}).Gap(32).FillWidth(),
                 BandButton(ui),
                 Skill(ui),
                 Buttons(ui).Into(ui.goButtons),
             })
          .Gap(metrics::kGap),
      CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
