/*
 * Builds the popup for a new season: cover, title, time left, a row of sample prizes and the start
 * button. The cover, texts and button are bound to UISeasonalStart, which fills them and decides
 * when the button shows.
 */
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/quests/UISeasonalStart.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr Vec2 kCoverSize{metrics::kPopupWidth, 540};
/// The room is kept while the button is hidden, so that the window does not jump.
constexpr float kButtonRoom = 160;

}  // namespace

NodeSpec SeasonalStartView(UISeasonalStart& ui) {
  // Leads to OnCloseClick, which opens the quests; the popup is given no close button besides.
  const NodeSpec start = MainButton("Let's go!", ButtonSize::Large)
                             .Named("Start")
                             .OnClick(ui, &UISeasonalStart::OnCloseClick)
                             .Into(ui.transBtnStart);
  return Popup("New Season",
               Column({
                   Stack({Picture().Size(kCoverSize).Into(ui.imgCover), Sparkles(kCoverSize)}),
                   Shout({}, Hue::Gold, 88).Into(ui.txtTitle),
                   TimerChip(Caption().Into(ui.txtCountdown)),
                   Body("Finish quests, collect tokens and win a prize at every level."),
                   Row(Times(5,
                             [](int index) {
                               // Needs as many names as the count passed to Times, since `index`
                               // runs from 0 to 4.
                               constexpr std::array kPrizes{"coin", "card_rare", "gem", "pack_premium", "ticket"};
                               // The second argument grows by 0.08 per icon, from 0.2 for the
                               // first to 0.52 for the fifth, so they do not all pop in alike.
                               return PopsIn(Icon(kPrizes[index], 124), 0.2f + 0.08f * static_cast<float>(index));
                             }))
                       .Gap(metrics::kGap),
                   Stack({start}).FillWidth().Height(kButtonRoom),
               }))
      .Child(Behind(Confetti()));
}

}  // namespace qv
