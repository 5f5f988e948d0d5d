/*
 * Draws the ticket badge and pins it to a corner of the button that carries it.
 */
#include "engine/ui/Label.h"
#include "game/shop/tickets/AdTicketRewardButton.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec BadgeView(AdTicketRewardButton& badge) {
  // The inner row is what gets hidden, not the outer stack. It lets touches through, so the button
  // beneath still gets them.
  return Stack({
      Row({Icon("ticket", 60), Caption({}, 30).Into(badge.txtAdTicket)})
          .Gap(4)
          .Padding(14, 0)
          .Background("pill", palette::kInk)
          .BlocksTouches(false)
          .Into(badge.goAdTicket),
  });
}

}  // namespace

NodeSpec AdTicketBadge() { return Embed(BadgeView).Named("AdTicketBadge").At(anchor::kTopRight, {14, 42}); }

}  // namespace qv
