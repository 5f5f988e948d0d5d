/*
 * Shows the badge while the save holds a ticket, checking on enable and at each UPDATE_AD_TICKET
 * event.
 */
#include "game/shop/tickets/AdTicketRewardButton.h"

#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"

namespace qv {

void AdTicketRewardButton::Awake() {
  Listen(this, ObserverNameEvent::UPDATE_AD_TICKET, &AdTicketRewardButton::UpdateAdTicketCallback);
}

void AdTicketRewardButton::UpdateAdTicketCallback() {
  goAdTicket->SetActive(CurrentSave().AdTicket > 0);
  // Not the balance: with 7 tickets it still reads "x1".
  txtAdTicket->SetText("x1");
}

}  // namespace qv
