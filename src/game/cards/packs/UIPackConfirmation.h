#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/CardParams.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
class PackSlotItem;
struct PackGachaData;

/// Sells a pack for gems, or opens one that the player holds. It stays open under the opening.
class UIPackConfirmation : public BaseUI {
 public:
  void Awake() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void UpdateGemCallback();
  void OnBuyPackClicked();
  void OnOpenClicked();
  void OnInfoClicked();

  Ref<Image> imgPack, imgIconPack;
  Ref<Label> txtPack, txtGem, txtArena, txtNumber;
  std::vector<Ref<PackSlotItem>> lsGoSlots;
  Ref<Node> goOpen;
  /// Of a price beyond the player's gems, and of any other.
  Color colorText = kWhite, colorNormalText = kWhite;

 private:
  void LeaveForGems();

  UIPackConfirmationParam uiPackConfirmationParam;
  const PackGachaData* packGachaData = nullptr;
};

NodeSpec PackConfirmationView(UIPackConfirmation& ui);

}  // namespace qv
