#pragma once

#include <memory>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CardItemClaimed;
class NodeSpec;
class SlotCardClaimedItem;
struct UIClaimedParam;

/// Shows what the player has just received, and grants nothing itself. Closing it in the match scene leaves that scene.
class UIClaimed : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  /// However it is hidden, the record's callback runs, once.
  void OnHide() override;
  void OnCloseClick() override;

  void ShowButtonContinue();
  void ShowRequestNotificationUI();

  Ref<Node> goBtnContinue, goTextContinue, transContent;
  Ref<SlotCardClaimedItem> goTemplateSlotCard;
  Ref<CardItemClaimed> goTemplateCurrency;
  /// Seconds before the continue button shows.
  float timer = 0.5f;

 private:
  void AddCardEntries();
  void AddItemEntries();
  void CloseInMenu();
  void CloseInMatch();

  std::shared_ptr<UIClaimedParam> uiClaimedParam;
};

NodeSpec ClaimedView(UIClaimed& ui);
/// Sets the active entries out in centred rows that fit the popup, and has them pop in one after another.
void PresentClaimedEntries(Node& grid);

}  // namespace qv
