#pragma once

#include <string>

#include "engine/ui/RecyclingList.h"
#include "game/data/GameEnums.h"

namespace qv {

class Canvas;
class Image;
class Label;
class Slider;
struct CharacterUnlockedData;

/// What the two card cells share: the framed picture, the level and the bar of copies.
class CardCell : public CellView {
 public:
  const std::string& GetIDCard() const { return idCard; }

  void EnableLabelNew(bool isEnable);
  void EnableGrayScale(bool isEnable);
  /// Shows or hides the level and the bar.
  void EnableFrameLevel(bool isEnable);
  /// Shows the level and the copies of this record, which need not be the save's.
  void ShowProgress(const CharacterUnlockedData& owned);

  Ref<Label> txtLevel, txtProgress, txtNameCard;
  Ref<Slider> sliderProgress;
  Ref<Image> imgCard, imgBackdrop, imgRarity, imgInnerFrame, imgTextFrame, imgProgress, imgNewFrame;
  Ref<Node> goArrowUpLevel, goLabelNew;
  Ref<Canvas> canvas;
  std::string idCard;
  bool isMaxLevel = false;

 protected:
  /// The card alone, with no level, bar or mark.
  void ShowCard(const std::string& id);
  /// The card as the player holds it, or grey when they do not. Tells which.
  bool ShowCardWithProgress(const std::string& id);
  void DrawAboveNeighbours(bool isAbove);

 private:
  void ShowRarity(CharacterRarity rarity);
};

}  // namespace qv
