#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;
class NodeSpec;
struct PackGachaData;

/// A pack in the shop, as the player's arena sells it.
class PackGachaItem : public Component {
 public:
  void Awake() override;

  /// 0 is the standard pack, 1 the premium and 2 the ultimate.
  void OnSetup(int index);
  void UpdatePackCallback();
  void UpdateGemCallback();

  void OnShowPackInfoClicked();
  void OnOpenClicked();
  /// Buys without the confirmation.
  void OnBuyPackClicked();

  Ref<Label> txtPackName, txtGem, txtArena, txtBtnBuy, txtNumber;
  Ref<Image> imgPack, imgIconPack;
  Ref<Button> btnBuyPack;
  Ref<Node> goOpen;
  /// Null until it is set up.
  const PackGachaData* packGachaData = nullptr;
  Color colorNormalText = kWhite;
  int indexPack = 0;

 private:
  void LogClick() const;
};

/// 320 wide, so that the shop's three fill a row: `PackGachaCell(index).Into(ui.lsPacks)`. The index picks its colour.
NodeSpec PackGachaCell(int indexPack);

}  // namespace qv
