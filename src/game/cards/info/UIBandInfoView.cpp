/*
 * Builds the popup of one band as a tree of specs, with each Into call tying a label, picture,
 * grid or scroll area to the UIBandInfo field that will drive it.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/info/UIBandInfo.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec BandInfoView(UIBandInfo& ui) {
  constexpr float kCardWidth = 270;
  const NodeSpec facts = Column({
      Row({Subtitle("Cards found"), Figure().Into(ui.txtCardFound)}).Gap(metrics::kSmallGap),
      Caption({}, text_size::kHint).Tint(palette::kGreen).Into(ui.txtBandBonus),
  });
  const NodeSpec band = Row({Icon({}, 180).Into(ui.imgBand), NodeSpec(facts).Align(Alignment::Start).Gap(8)});
  // NodeSpec(band) copies the const spec so that Gap can change the copy. The card template is a
  // hidden child of the popup, not of the grid, so it takes up none of the three columns.
  return Popup(Caption().Into(ui.txtBand),
               Column({Well({NodeSpec(band).Gap(metrics::kLargeGap)}),
                       ScrollArea(TileGrid(3).Into(ui.transContent)).Height(0).Into(ui.scrollRect)}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick), Hue::Purple)
      .Child(OwnCardCell(kCardWidth).Into(ui.goTemplateSlotCardGame).Hidden());
}

}  // namespace qv
