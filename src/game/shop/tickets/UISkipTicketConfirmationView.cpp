/*
 * Lays out the ticket popup, with the ticket count in a label that OnSetUp fills and a button for
 * each choice.
 */
#include "engine/ui/Label.h"
#include "game/shop/tickets/UISkipTicketConfirmation.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SkipTicketConfirmationView(UISkipTicketConfirmation& ui) {
  using UI = UISkipTicketConfirmation;
  const NodeSpec body = Column({
      Radiant(Icon("ticket", 280), 600, palette::kPink),
      Body("One ticket gets you the reward at once."),
      Row({Subtitle("You have"), CurrencyPill("ticket", Caption().Into(ui.txtAdTicket))}).Gap(metrics::kGap),
      ButtonRow({
          AdButton("Watch ad").Named("WatchAd").OnClick(ui, &UI::OnWatchAdsClicked),
          Pays(IconTextButton(Hue::Gold, "ticket", "Use 1"))
              .Named("SpendTicket")
              .OnClick(ui, &UI::OnSpendTicketClicked),
      }),
  });
  // OnCloseClick is virtual, so this reaches the popup's own Release, without running the callback
  // or spending a ticket.
  return Popup("Skip the ad?", body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
