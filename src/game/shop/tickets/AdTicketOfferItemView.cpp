/*
 * Lays out the ticket offer as a single strip of picture, words and price button, and binds the
 * parts that AdTicketOfferItem fills or animates.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/shop/tickets/AdTicketOfferItem.h"
#include "game/theme/Kit.h"

namespace qv {

// The row and the button inside it carry the same handler, so a tap on either buys. The count and
// the price are blank until OnSetup writes them. The button is bound as btnBuy because the tickets
// fly from its node after a purchase.
NodeSpec AdTicketOfferView(AdTicketOfferItem& item) {
  const NodeSpec words = Column({
      Row({Caption("Ad tickets", text_size::kBody), Figure().Into(item.txtAdTicket)}).Gap(metrics::kSmallGap),
      Caption("Get rewards with no ad", text_size::kSmallest),
  });
  // The whole row buys.
  return Pays(Row({
                      Stack({Glow(220, palette::kPink), Wiggling(Icon("ticket_pack_2", 130), 5)}),
                      Outlined(words).Align(Alignment::Start).Grow(),
                      HueButton(Hue::Green, Caption().Into(item.txtPrice), ButtonSize::Small)
                          .Named("Buy")
                          .OnClick(item, &AdTicketOfferItem::OnItemClicked)
                          .Into(item.btnBuy),
                  })
                  .Gap(metrics::kSmallGap)
                  .Padding(metrics::kGap, 0)
                  .FillWidth()
                  .Height(kAdTicketOfferHeight)
                  .Background(HueSprite("banner", Hue::Purple))
                  .Named("AdTicketOffer")
                  .OnClick(item, &AdTicketOfferItem::OnItemClicked));
}

}  // namespace qv
