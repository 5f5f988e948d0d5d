/*
 * Lays out the test purchase window, hidden until Open fills its picture, title and price through
 * the references stored here with Into.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/standins/PaymentSheet.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kSheetLift = 60;
constexpr Vec2 kSlideFrom{0, -900};

// The picture and texts start empty; Open sets all three before it shows the sheet, so an earlier
// product is not seen.
NodeSpec Product(PaymentSheet& sheet) {
  const NodeSpec words = Column({
      Heading().Into(sheet.txtTitle).FillWidth(),
      Figure({}, text_size::kTitle).Into(sheet.txtPrice).FillWidth(),
  });
  return Row({Stack({Glow(320), Icon({}, 220).Into(sheet.imgProduct)}),
              LeftAligned(words).Gap(metrics::kSmallGap).Grow()})
      .Gap(metrics::kLargeGap);
}

}  // namespace

NodeSpec PaymentSheetView(PaymentSheet& sheet) {
  // One handler serves both buttons; the bound value tells them apart, false to cancel and true to
  // pay.
  const auto answer = &PaymentSheet::OnAnswerClicked;
  const NodeSpec body = Column({
      Well({Product(sheet)}),
      Row({Icon("icon_shield", 64), Caption("No money is taken.")}).Gap(metrics::kSmallGap),
      ButtonRow({
          QuietButton("Cancel").Named("CancelPayment").OnClick(sheet, answer, false),
          Pays(HueButton(Hue::Green, "Buy")).Named("Pay").OnClick(sheet, answer, true),
      }),
  });
  const NodeSpec window = PopupWindow("Test purchase", body, {}, Hue::Cyan).At(anchor::kBottom, {0, kSheetLift});
  return Group({Group({Dim(0.3f), SlidesIn(window, kSlideFrom)}).Stretch().Hidden().Into(sheet.goSheet)}).Stretch();
}

}  // namespace qv
