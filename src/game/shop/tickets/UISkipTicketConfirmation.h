#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/NodeSpec.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class Label;
struct UISkipTicketConfirmationParam;

/// Asks a player who holds tickets whether to spend one or to watch the ad.
class UISkipTicketConfirmation : public BaseUI {
 public:
  Ref<Label> txtAdTicket;

  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override { Release(); }
  /// The caller saves, together with its reward.
  void OnSpendTicketClicked();
  void OnWatchAdsClicked();

 private:
  void LogTicketEvent(std::string_view name) const;

  std::shared_ptr<UISkipTicketConfirmationParam> uiConfirmParam;
};

NodeSpec SkipTicketConfirmationView(UISkipTicketConfirmation& ui);

}  // namespace qv
