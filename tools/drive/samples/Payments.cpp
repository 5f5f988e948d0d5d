/*
 * Declares the sample of the ticket confirmation screen.
 */
#include "drive/Sample.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CommonParams.h"
#include "game/services/ads/AdsManager.h"

namespace qv::drive {
namespace {

UIParamRef TicketChoice() {
  // Asks for 3 tickets only when the save has none; with 2 it passes 0.
  CurrentSave().AddAdTicket(CurrentSave().AdTicket > 0 ? 0 : 3);
  return UISkipTicketConfirmationParam{.source = AdSource::kCoin};
}

const Sample kTicketChoice({UIIndex::UISkipTicketConfirmation, TicketChoice});

}  // namespace
}  // namespace qv::drive
