#pragma once

#include <optional>
#include <vector>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"
#include "platform/store/AppStore.h"

namespace qv {

class Button;

/// Asks for a rating in stars. A full one leads to the store's review, any other to a thank-you.
class UIRating : public BaseUI {
 public:
  std::vector<Ref<Node>> lsStars;
  Ref<Node> goThanks, goRating, goHighlight;
  /// The whole popup, held back while the start-up screen is up.
  Ref<Node> goShow;
  Ref<Button> btnConfirm;

  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  /// `index` is the number of stars chosen.
  void OnRatingClicked(int index);
  void OnConfirmClicked();
  void OnOkClicked();

  void InappRate();
  /// The game's page in the store's own application, and on the web.
  void TraditionalRate();
  void DirectlyOpen();

 private:
  /// With `force`, the store's page opens when no handle can be had.
  Routine Present();
  Routine InitReview(bool force);
  Routine LaunchReview();

  std::optional<ReviewHandle> reviewHandle_;
  RoutineHandle request_;
  RoutineHandle review_;
  int indexStar = 0;
};

NodeSpec RatingView(UIRating& ui);

}  // namespace qv
