#pragma once

#include <string>
#include <vector>

#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/CardParams.h"

namespace qv {

struct PackGachaData;

/// What the two pack screens share. Every showing is a new opening, granted and saved before the first frame, so the
/// opener pays first and the rest is only the reveal.
class PackOpening : public BaseUI {
 public:
  UIPackConfirmationParam uiPackConfirmationParam;
  const PackGachaData* packGachaData = nullptr;
  /// The cards drawn, in slot order.
  std::vector<std::string> lsIDCharacters;
  /// The copies of each that the save got.
  std::vector<int> lsCopies;

 protected:
  void TakePack(const UIParamRef& param);
  /// Shows the guide to a player who has not seen it. `onTapped` is called when they dismiss it.
  void GuideFirstPack(const Action& onTapped = {});
  /// Logs the opening and shows the reward popup. False when that has been done already.
  bool HandOver();

 private:
  void LogOpening() const;

  bool isHandedOver_ = false;
};

}  // namespace qv
