#pragma once

#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Button;
class CellViewAvatarItem;
class Image;
class Label;
class NodeSpec;

/// The avatar picker: every card's face, to wear once the card is owned.
class UIAvatar : public BaseUI, public ListSource {
 public:
  static constexpr int numberOfCellsPerRow = 4;

  void Awake() override;
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void SelectAvatarCallback(const std::string& idCard);
  void OnConfirmClicked();
  /// Returns to the profile.
  void OnCloseClick() override;

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  /// The avatar previewed.
  std::string selectIDAvatar;

  Ref<Label> txtSelectAvatar;
  Ref<Image> imgSelectedCard;
  Ref<Button> btnChoose;
  Ref<Node> goBtnInUse;
  Ref<RecyclingList> scrollerAvatarItem;
  Ref<CellViewAvatarItem> avatarItemTemplate;

 private:
  /// The avatar worn.
  std::string curIDAvatar;
  std::vector<std::string> avatarScrollItemDatas;
};

NodeSpec AvatarView(UIAvatar& ui);

}  // namespace qv
