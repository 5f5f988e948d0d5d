/*
 * Builds the node trees of the card cells, scaled from the card's width, and binds their nodes to
 * the fields of the cell components. The public functions embed a private view with a CellShape,
 * which sets the width, the room for a copies bar and whether a name may show. The card views
 * share Face and add their own marks, panels and clicks. Parts that a shape does not want are
 * still built and bound but hidden, so CardCell can write to them without asking. The bare picture
 * and the deck tabs stand apart from this.
 */
#include "game/cards/cells/CardCellViews.h"

#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/cards/cells/CardListItem.h"
#include "game/cards/cells/DeckLineUpItem.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr int kDeckCount = 5;
constexpr float kPictureWidth = 300;
constexpr float kNamedFromWidth = 240;
// Fractions of a card.
constexpr float kPlateHeight = 0.22f;
// How far the lip reaches past the card's edge: 8 on a card 400 tall.
constexpr float kLipDepth = 0.02f;
constexpr float kNameSize = 0.095f;
constexpr float kLevelSize = 0.14f;
constexpr float kLevelSizeUnderName = 0.115f;
/// The count of copies grows with a large card, so that it still reads while the level-up gathers the card in.
constexpr float kCopiesSize = 0.066f;
// Smaller in height because a card is 3 by 4: at 300 by 400 both come to 9, an even rim all round.
constexpr Vec2 kInnerRim{0.03f, 0.0225f};
/// By slot; the first has no role.
constexpr std::array kRoleIcons{"icon_talent", "icon_crown", "icon_visual", "icon_vocal", "icon_dance"};

struct CellShape {
  float width;
  bool hasBar;
  bool mayShowName = true;

  // With a bar, a card 180 wide and 240 tall makes a cell of 180 by 300. CardInsets then keeps the
  // card out of the lowest 60, where CopiesBar sits.
  Vec2 Size() const { return CardSize(width) + Vec2(0, hasBar ? kCopiesBarRoom : 0); }
  /// Of the card inside the cell.
  Insets CardInsets() const { return {0, 0, 0, hasBar ? kCopiesBarRoom : 0}; }
};

NodeSpec Plate(CardCell& cell, const CellShape& shape) {
  // Both conditions must hold: a team card of width 240 shows its name, while a detail card does
  // not at any width, since its shape forbids it.
  const bool showsName = shape.mayShowName && shape.width >= kNamedFromWidth;
  const auto line = [&](float size) {
    // Text scales with the card down to a floor: a level without a name at width 200 comes to 200
    // * 0.14 = 28, unless kSmallest is larger.
    return Outlined(Caption({}, std::max(text_size::kSmallest, shape.width * size)));
  };
  return Column({Skin("card_plate").Into(cell.imgTextFrame),
                 Row({line(kNameSize).Into(cell.txtNameCard)}).Hidden(!showsName),
                 line(showsName ? kLevelSizeUnderName : kLevelSize).Into(cell.txtLevel)})
      .Justify(Alignment::Center)
      .Gap(-6)
      .Padding({8, 0, 8, shape.width * 0.025f})
      .Anchors({0, 0}, {1, kPlateHeight});
}

NodeSpec CopiesBar(CardCell& cell, const CellShape& shape) {
  // The arrow grows with the card up to width 240, where 240 * 0.3 reaches the cap of 72; at 180
  // it is 54.
  const NodeSpec arrow = Stack({Floating(Icon("icon_upgrade", std::min(72.f, shape.width * 0.3f)), 4)});
  const float copiesSize = std::max(text_size::kSmallest, shape.width * kCopiesSize);
  const NodeSpec bar = Bar(BarFill().Into(cell.imgProgress), Caption().Into(cell.txtProgress), copiesSize)
                           .Child(NodeSpec(arrow).At(anchor::kLeft, {-14, 4}).Into(cell.goArrowUpLevel));
  // The hidden node is the row around the slider. ShowProgress and EnableFrameLevel switch the
  // slider itself on, and in a shape without a bar it must stay out of sight even so.
  return Row({AsSlider(bar).Into(cell.sliderProgress)})
      .Padding(shape.width * 0.03f, 0)
      .FillWidth()
      .At(anchor::kBottom)
      .Hidden(!shape.hasBar);
}

NodeSpec Face(CardCell& cell, const CellShape& shape) {
  // As tall as the plate but shifted by kLipDepth, from -0.02 to 0.20 of the card's height, so a
  // strip in the rarity's colour sticks out past the edge.
  const NodeSpec lip = Skin("card_plate").Into(cell.imgRarity).Anchors({0, -kLipDepth}, {1, kPlateHeight - kLipDepth});
  const NodeSpec card = CardFrame(
      {.backdrop = Picture("backdrop_common").Into(cell.imgBackdrop),
       .picture = Picture().Into(cell.imgCard),
       .plate = Group({Skin("frame").Into(cell.imgInnerFrame).Anchors(kInnerRim, 1.f - kInnerRim), Plate(cell, shape)})
                    .Stretch(),
       .frame = Picture("frame_common").Into(cell.imgNewFrame)},
      shape.width);
  // The insets apply only to the inner group with lip and card. The copies bar is placed against
  // the whole cell and so lands in the room they leave.
  return Group({Group({lip, card}).Stretch(shape.CardInsets()), CopiesBar(cell, shape),
                Tag("NEW").At(anchor::kTopLeft, {-6, 14}).Into(cell.goLabelNew).Hidden()})
      .Stretch();
}

// Hidden until the cell shows it: a game cell through lsGoSelected, a library cell through
// goHighlight.
NodeSpec ChosenMark(const CellShape& shape) { return Group({SelectedMark()}).Stretch(shape.CardInsets()).Hidden(); }

NodeSpec Root(CardCell& cell, const CellShape& shape, NodeSpecs layers) {
  // Each cell needs a canvas of its own, since DrawAboveNeighbours raises a single cell by
  // changing that canvas's sorting.
  return Group(std::move(layers)).Size(shape.Size()).With<Canvas>().Into(cell.canvas);
}

NodeSpec GameCellView(SlotCardGameItem& cell, CellShape shape) {
  // The lock and the face are alternatives, which SetLockCard swaps. The lock starts hidden, so a
  // cell that is never locked shows its face.
  return Root(cell, shape,
              {CardSlot("icon_lock", shape.width).At(anchor::kTop).Into(cell.goLock).Hidden(),
               Face(cell, shape).Into(cell.goUnlock), ChosenMark(shape).Into(cell.lsGoSelected)});
}

NodeSpec SelectionPanel(SlotCardLibraryItem& cell, const CellShape& shape) {
  using Cell = SlotCardLibraryItem;
  constexpr auto kSize = ButtonSize::Small;
  const NodeSpec price = Amount("coin", Caption().Into(cell.txtGemUpgrade), text_size::kHint);
  // Upgrade and Details are bound separately because UpdateColorSliderProgress shows exactly one
  // of them. The price inside is filled in by ShowCost.
  const NodeSpec upgrade = HueButton(Hue::Green, Column({Caption("Upgrade"), price}).Padding(0, 8), kSize);
  const NodeSpec buttons = Column({
      NodeSpec(upgrade).Named("Upgrade").FillWidth().OnClick(cell, &Cell::OnUpgradeClicked).Into(cell.goBtnUpgrade),
      SecondButton("Details", kSize).FillWidth().OnClick(cell, &Cell::ShowCardDetailClicked).Into(cell.goBtnDetail),
      MainButton("Use", kSize).FillWidth().OnClick(cell, &Cell::OnChooseClicked).Into(cell.btnChoose),
  });
  return Group({Skin("card_face").Tint(palette::kInk.WithAlpha(0.55f)), SelectedMark(palette::kCyan),
                FadesIn(NodeSpec(buttons).Gap(8).Padding(metrics::kGap, 16).Justify(Alignment::End).Stretch())})
      .Stretch(shape.CardInsets())
      .Hidden();
}

NodeSpec LibraryCellView(SlotCardLibraryItem& cell, CellShape shape) {
  return Root(
      cell, shape,
      {Face(cell, shape), ChosenMark(shape).Into(cell.goHighlight), SelectionPanel(cell, shape).Into(cell.goSelect)});
}

NodeSpec CollectionCellView(SlotCardLibraryItem& cell, CellShape shape) {
  // The click is added here and not in LibraryCellView, so reward and detail cells do not answer a
  // tap on the card.
  return LibraryCellView(cell, shape).OnClick(cell, &SlotCardLibraryItem::OnCardClicked);
}

NodeSpec DeckSlotView(SlotCardGameItem& cell, CellShape shape, int slot) {
  // at() throws for a slot beyond the last icon. Slot 0 takes an icon too, although its mark is
  // hidden below.
  const NodeSpec role = Stack({Skin("round_dark"), Icon(kRoleIcons.at(slot), 42).Nudge({0, 2})}).Size(64);
  return GameCellView(cell, shape)
      .Child(NodeSpec(role).At(anchor::kTopRight, {10, 16}).Hidden(slot == 0))
      .OnClick(cell, &SlotCardGameItem::ShowCardDetail);
}

NodeSpec CardPictureView(CardListItem& cell, float width) {
  // SetImageCard puts the picture at its sprite's native size, so the wanted width is reached by
  // scale: 150 gives 150 / 300 = 0.5.
  return Group({Picture().Scale(width / kPictureWidth).Into(cell.imgCard)}).Size(CardSize(width));
}

NodeSpec DeckTabView(DeckLineUpItem& tab) {
  return Stack({Icon("round_dark", 80), PopsIn(Icon("round_pink", 88), 0, 0.7f).Into(tab.goSelected).Hidden(),
                Outlined(Caption()).Nudge({0, 4}).Into(tab.txtId)})
      .Size(metrics::kTouch)
      .With<Toggle>()
      .Into(tab.toggle);
}

// Names count from one: "Slot" with index 0 becomes "Slot1".
std::string Numbered(const char* name, int index) { return name + std::to_string(index + 1); }

}  // namespace

NodeSpec OwnCardCell(float width) { return Embed(GameCellView, CellShape{width, true}); }

NodeSpec DeckSlotCell(int slot, float width) {
  return Embed(DeckSlotView, CellShape{width, true}, slot).Named(Numbered("Slot", slot));
}

NodeSpec TeamCardCell(float width) { return Embed(GameCellView, CellShape{width, false}); }

NodeSpec RewardCardCell(float width) { return Embed(LibraryCellView, CellShape{width, false}); }

NodeSpec DetailCardCell(float width) { return Embed(LibraryCellView, CellShape{width, true, false}); }

NodeSpec CollectionCardCell(float width) { return Embed(CollectionCellView, CellShape{width, true}); }

NodeSpec CardPictureCell(float width) { return Embed(CardPictureView, width); }

NodeSpec DeckTabs(std::vector<Ref<DeckLineUpItem>>& tabs) {
  // The row carries the ToggleGroup that each tab's OnSetup looks up among its parents, so the
  // tabs must stay beneath it.
  return Row(Times(kDeckCount, [&](int deck) { return Embed(DeckTabView).Named(Numbered("Deck", deck)).Into(tabs); }))
      .With<ToggleGroup>();
}

}  // namespace qv
