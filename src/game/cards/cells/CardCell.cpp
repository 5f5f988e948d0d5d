/*
 * Draws what the card cells have in common onto widgets that the views have bound. ShowCard sets
 * picture, name and catalogue rarity and switches level, bar and new mark off;
 * ShowCardWithProgress starts from there and switches on what the save's record allows.
 * ShowProgress also works alone, to refresh a cell after an upgrade. It leaves isMaxLevel behind
 * for derived cells to read.
 */
#include "game/cards/cells/CardCell.h"

#include <fmt/format.h>

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/cards/rules/CardFacts.h"
#include "game/cards/rules/CardLevels.h"
#include "game/data/save/SaveRecords.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

using RarityColors = std::array<Color, kRarityCount>;

// This table and the three below are indexed by the value of CharacterRarity, so their entries
// must follow the enum's order, and a new rarity needs a colour in all four.
constexpr RarityColors lsColorRarities{Color::Hex(0x4d5c86), Color::Hex(0x1566b8), Color::Hex(0x6a21b5),
                                       Color::Hex(0xb5650c)};
constexpr RarityColors lsColorInnerFrames{Color::Hex(0xdde6f7), Color::Hex(0xb5ecff), Color::Hex(0xecccff),
                                          Color::Hex(0xfff0b8)};
constexpr RarityColors lsColorTextFrames{Color::Hex(0x1b1f42), Color::Hex(0x0c1f52), Color::Hex(0x2a0c52),
                                         Color::Hex(0x40200a)};
constexpr RarityColors lsColorTexts{kWhite, Color::Hex(0xdff6ff), Color::Hex(0xf6e6ff), Color::Hex(0xfff4cf)};
constexpr float kInnerFrameAlpha = 0.35f;
constexpr float kPlateAlpha = 0.82f;

constexpr Color colorFullProgress = palette::kGreen;
constexpr Color colorNormalProgress = palette::kCyan;
/// Behind a grey picture.
constexpr Color kShadedBackdrop = Color::Hex(0x7d72b0);
constexpr int kRaisedSortingOrder = 5;

}  // namespace

// The new mark is the one widget tested for null here. A view must bind the others before a card
// is shown.
void CardCell::EnableLabelNew(bool isEnable) {
  if (goLabelNew) goLabelNew->SetActive(isEnable);
}

void CardCell::EnableGrayScale(bool isEnable) {
  // The flag is also read as state: SlotCardLibraryItem::OnCardClicked takes a grey picture to
  // mean that the player does not hold the card.
  imgCard->grey = isEnable;
  imgBackdrop->color = isEnable ? kShadedBackdrop : kWhite;
}

void CardCell::EnableFrameLevel(bool isEnable) {
  // The text frame goes with the level and bar. SlotCardLibraryItem::OnSetup switches it back on
  // for a card that is not held.
  imgTextFrame->SetActive(isEnable);
  txtLevel->SetActive(isEnable);
  sliderProgress->SetActive(isEnable);
}

void CardCell::ShowProgress(const CharacterUnlockedData& owned) {
  const NextLevel next = NextLevelOf(owned);
  isMaxLevel = next.isMaxLevel;
  txtLevel->SetText(fmt::format("Level {}", owned.level));
  // Holding 3 copies of 10 reads "3/10".
  txtProgress->SetText(isMaxLevel ? "Max Level" : fmt::format("{}/{}", next.copiesHeld, next.copiesNeeded));
  sliderProgress->SetActive(true);
  sliderProgress->SetValue(next.Progress());
  imgProgress->color = next.Progress() >= 1 ? colorFullProgress : colorNormalProgress;
  goArrowUpLevel->SetActive(next.HasCopies());
  // A cell that was grey for want of a record gets its colours back when a later update brings
  // one.
  EnableGrayScale(false);
}

void CardCell::ShowCard(const std::string& id) {
  idCard = id;
  imgCard->SetSprite(CardSprite(id));
  txtNameCard->SetText(CatalogueCard(id).cardName);
  // The catalogue's rarity serves cards that nobody holds; ShowCardWithProgress then replaces it
  // with the record's.
  ShowRarity(CatalogueRarity(id));
  EnableGrayScale(false);
  EnableFrameLevel(false);
  EnableLabelNew(false);
}

bool CardCell::ShowCardWithProgress(const std::string& id) {
  ShowCard(id);
  // ShowCard has just hidden the level, and the early return below needs it visible for "Not
  // found".
  txtLevel->SetActive(true);
  const auto owned = OwnedCard(id);
  if (!owned) {
    txtLevel->SetText("Not found");
    // A reused cell may still hold a full bar from its last card, which CanUpgradeLevel would take
    // as ready to upgrade.
    sliderProgress->SetValue(0);
    isMaxLevel = false;
    EnableGrayScale(true);
    return false;
  }
  ShowRarity(owned->rarity);
  EnableFrameLevel(true);
  ShowProgress(*owned);
  return true;
}

void CardCell::DrawAboveNeighbours(bool isAbove) {
  // This flag alone tells the two states apart; the order is written either way.
  canvas->overrideSorting = isAbove;
  canvas->sortingOrder = kRaisedSortingOrder;
}

void CardCell::ShowRarity(CharacterRarity rarity) {
  // Each table is read with at(), which throws for a rarity out of range instead of reading past
  // the end.
  const auto index = static_cast<size_t>(rarity);
  imgRarity->color = lsColorRarities.at(index);
  imgInnerFrame->color = lsColorInnerFrames.at(index).WithAlpha(kInnerFrameAlpha);
  imgTextFrame->color = lsColorTextFrames.at(index).WithAlpha(kPlateAlpha);
  txtLevel->color = lsColorTexts.at(index);
  imgBackdrop->SetSprite(RaritySprite("backdrop", rarity));
  imgNewFrame->SetSprite(RaritySprite("frame", rarity));
}

}  // namespace qv
