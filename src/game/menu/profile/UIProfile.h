#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;

/// The player's name, avatar and record, and the way to the two editors.
class UIProfile : public BaseUI {
 public:
  void Awake() override;
  void OnEnable() override { UpdateNewCard(); }
  void OnSetUp(const UIParamRef& param) override;
  void OnChangeNameClicked();
  void OnChangeAvatarClicked();

  Ref<Image> imgAvatar;
  Ref<Label> txtBonus, txtTalent, txtTrophy, txtWinPercentRate, txtName;
  /// These three are counts.
  Ref<Label> txtPerfectWinRate, txtWinRate, txtLoseRate;
  Ref<Node> goNotify;

 private:
  void UpdateNewCard();
};

NodeSpec ProfileView(UIProfile& ui);

}  // namespace qv
