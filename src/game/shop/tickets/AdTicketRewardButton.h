#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

class Label;

/// The badge on a rewarded-ad button which says that a ticket can pay instead.
class AdTicketRewardButton : public Component {
 public:
  Ref<Node> goAdTicket;
  Ref<Label> txtAdTicket;

  void Awake() override;
  void OnEnable() override { UpdateAdTicketCallback(); }
  void UpdateAdTicketCallback();
};

/// Lies on its parent's top right corner: `AdButton("x2").Child(AdTicketBadge())`.
NodeSpec AdTicketBadge();

}  // namespace qv
