/*
 * Builds the popup that lists new cards: a scrolling list bound to transContent, and beside it one
 * hidden row bound to goTemplateNewCard, which the screen clones for each card.
 */
#include <array>

#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/info/NewCardItem.h"
#include "game/cards/info/UINewCard.h"
#include "game/cards/rules/CardFacts.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Indexed by the numeric value of CharacterRarity, so the order here must follow that enum.
constexpr std::array<Hue, kRarityCount> kRarityHues{Hue::Grey, Hue::Cyan, Hue::Purple, Hue::Gold};

NodeSpec NewCardRow(NewCardItem& item) {
  // One tag per rarity, stacked in the same place and added to lsGoRaries in enum order. Entry 2
  // is therefore the purple tag of the rarity with value 2, and showing a single entry shows a
  // single name.
  const NodeSpec rarity = Stack(Times(kRarityCount, [&](int index) {
    return Tag(std::string(EnumName(static_cast<CharacterRarity>(index))), kRarityHues.at(index)).Into(item.lsGoRaries);
  }));
  const NodeSpec title = Row({
      Column({Outlined(Heading()).Into(item.txtName), rarity}).Align(Alignment::Start).Gap(6).Grow(),
      Icon({}, 116).Into(item.imgBand),
  });
  const NodeSpec words =
      Column({title, Caption().Tint(palette::kGreen).Into(item.txtSkill), Hint().Into(item.txtSkillDetail)});
  return ListRow(
      {RewardCardCell(222).Into(item.slotCardLibraryItem), LeftAligned(words).Align(Alignment::Stretch).Gap(8).Grow()});
}

}  // namespace

NodeSpec NewCardView(UINewCard& ui) {
  constexpr float kThreeRowsHeight = 1070;
  return Popup("New cards",
               Column({ScrollArea(List().Into(ui.transContent)).Height(kThreeRowsHeight),
                       MainButton("OK").OnClick(ui, &BaseUI::OnCloseClick)}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick))
      .Child(Embed(NewCardRow).Into(ui.goTemplateNewCard).Hidden());
}

}  // namespace qv
