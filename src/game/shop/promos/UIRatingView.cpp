/*
 * Lays out both faces of the rating popup, the question and the thank-you, in one column; UIRating
 * shows one of them at a time. A tapped star hands its number, counted from one, to
 * OnRatingClicked.
 */
#include <string>

#include "engine/ui/Button.h"
#include "game/shop/promos/UIRating.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// This is also the score that counts as full, since OnConfirmClicked compares with the number of
// stars built.
constexpr int kStars = 5;
constexpr float kStarSide = 140;

// Only the filled star is bound to lsStars, so switching it off bares the empty one beneath. The
// stars must be built from left to right, as OnRatingClicked lights them by their place in the
// list.
NodeSpec Star(UIRating& ui, int index) {
  return Stack({Icon("star_empty", kStarSide), PopsIn(Icon("star", kStarSide)).Into(ui.lsStars)})
      .Named("Star" + std::to_string(index + 1))
      .OnClick(ui, &UIRating::OnRatingClicked, index + 1);
}

}  // namespace

NodeSpec RatingView(UIRating& ui) {
  const NodeSpec stars = Row({Sparkles({kStars * kStarSide, kStarSide}, palette::kGold).Into(ui.goHighlight)})
                             .Children(Times(kStars, [&](int index) { return Star(ui, index); }))
                             .Gap(metrics::kSmallGap);
  const NodeSpec rating = Column({
      Body("Having a good time on stage?<br>Tap a star to rate Quavelo."),
      Banner(Hue::Purple, {stars}),
      MainButton("Confirm").OnClick(ui, &UIRating::OnConfirmClicked).Into(ui.btnConfirm),
  });
  const NodeSpec thanks = Column({
      StarBurst(),
      Shout("Thank you!", Hue::Gold, text_size::kTitle),
      Body("Every rating helps us put on a better show."),
      MainButton("OK").OnClick(ui, &UIRating::OnOkClicked),
  });
  const NodeSpec body = Column({
      Radiant(Icon("icon_heart", 260), 560, palette::kPink),
      NodeSpec(rating).Gap(metrics::kLargeGap).FillWidth().Into(ui.goRating),
      NodeSpec(thanks).Gap(metrics::kLargeGap).FillWidth().Into(ui.goThanks),
  });
  const NodeSpec popup = Popup("Rate us", body, CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
  // goShow is an inner node, so hiding the popup during start-up leaves the outer group as it is.
  return Group({NodeSpec(popup).Stretch().Into(ui.goShow)}).Stretch();
}

}  // namespace qv
