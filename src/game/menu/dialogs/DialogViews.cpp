/*
 * Builds the node trees of six dialogs. A view lays out shared pieces, stores through Into the
 * nodes that its dialog changes later, and ties the buttons to the dialog's methods. Words that
 * vary are left blank here and filled by the dialog's OnSetUp, which needs these references to be
 * bound.
 */
#include "engine/ui/Label.h"
#include "game/menu/dialogs/UIAllowNotifications.h"
#include "game/menu/dialogs/UIConfirm.h"
#include "game/menu/dialogs/UIErrorDownloadContent.h"
#include "game/menu/dialogs/UIInfoText.h"
#include "game/menu/dialogs/UINoInternet.h"
#include "game/menu/dialogs/UIYesNo.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kEmblemSide = 220;
constexpr float kButtonWidth = 440;

/// The picture above a dialog's words.
NodeSpec Emblem(NodeSpec picture, Color light) {
  // The glow is twice as wide as the picture, 440 against 220, so light shows around it.
  return Stack({Glow(2 * kEmblemSide, light.WithAlpha(0.55f)), Floating(std::move(picture), 8),
                Sparkles({2 * kEmblemSide, kEmblemSide})});
}

NodeSpec Emblem(std::string_view icon, Color light) { return Emblem(Icon(icon, kEmblemSide), light); }

NodeSpec Message() {
  return Body().With<Label>([](Label& label) { label.EditStyle().size = text_size::kHeading; });
}

// OnCloseClick is virtual, so a dialog's own override runs: in the download error, OK leads to the
// main menu.
NodeSpec OkButton(BaseUI& ui) { return MainButton("OK").Width(kButtonWidth).OnClick(ui, &BaseUI::OnCloseClick); }

}  // namespace

// Only the wide button reaches the caller's callback; the corner button just closes.
NodeSpec ConfirmView(UIConfirm& ui) {
  return Popup("Notice",
               Column({
                   Emblem("icon_warning", palette::kGold),
                   Message().Into(ui.txtContent),
                   MainButton(Caption().Into(ui.txtConfirm))
                       .Width(kButtonWidth)
                       .Named("Confirm")
                       .OnClick(ui, &UIConfirm::OnConfirmClicked),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

// No close button is given, so the view offers just the two answers, each with its own callback.
NodeSpec YesNoView(UIYesNo& ui) {
  return Popup("Are you sure?",
               Column({
                   Emblem("icon_help", palette::kCyan),
                   Message().Into(ui.txtContent),
                   ButtonRow({
                       QuietButton(Caption().Into(ui.txtNo)).Named("No").OnClick(ui, &UIYesNo::OnNoClicked),
                       MainButton(Caption().Into(ui.txtYes)).Named("Yes").OnClick(ui, &UIYesNo::OnYesClicked),
                   }),
               }));
}

// The backdrop, the OK button and the corner button all lead to OnCloseClick, so a tap outside the
// window closes it too.
NodeSpec InfoTextView(UIInfoText& ui) {
  const NodeSpec body = Column({Emblem("icon_info", palette::kCyan), Message().Into(ui.txtInfo), OkButton(ui)});
  return Group({Dim().OnClick(ui, &BaseUI::OnCloseClick),
                PopupWindow("Heads up", body, {CloseButton().OnClick(ui, &BaseUI::OnCloseClick)}, Hue::Cyan)})
      .Stretch();
}

// Both buttons are built, and UINoInternet::OnSetUp leaves one of them active. The message never
// changes, so its label is filled here and not stored in the dialog.
NodeSpec NoInternetView(UINoInternet& ui) {
  return Popup(
      "No Internet",
      Column({
          Emblem("icon_offline", palette::kRed),
          Message().Do([](Node& node) { node.Get<Label>()->SetText("The connection was lost"); }),
          Hint("Check your network and try again."),
          MainButton("Retry").Width(kButtonWidth).Into(ui.goBtnRetry).OnClick(ui, &UINoInternet::OnRetryClicked),
          HueButton(Hue::Red, "Quit").Width(kButtonWidth).Into(ui.goBtnQuit).OnClick(ui, &UINoInternet::OnQuitClicked),
      }),
      Hue::Red);
}

NodeSpec ErrorDownloadContentView(UIErrorDownloadContent& ui) {
  // The warning sign is a child of the disc, so it moves along when Emblem makes the disc float.
  const NodeSpec brokenDisc =
      Icon("icon_disc", kEmblemSide).Child(Icon("icon_warning", 120).At(anchor::kBottomRight, {28, -8}));
  return Popup("Download failed",
               Column({
                   Emblem(brokenDisc, palette::kPink),
                   Heading("The song did not arrive"),
                   Hint().Into(ui.txtAdvice),
                   OkButton(ui),
               }),
               Hue::Red);
}

NodeSpec AllowNotificationsView(UIAllowNotifications& ui) {
  // Gives a button two handlers, the cancel event and the close. The event stays out of
  // OnCloseClick because OnConfirmClicked calls that as well, and an acceptance would then be
  // logged as a cancel too.
  const auto declines = [&ui](NodeSpec button) {
    return button.OnClick(ui, &UIAllowNotifications::SendAnalyticClose).OnClick(ui, &BaseUI::OnCloseClick);
  };
  return Popup("Stay in tune",
               Column({
                   Emblem(Wiggling(Icon("icon_bell", kEmblemSide)), palette::kGold),
                   Body("Turn on notifications and never miss a reward!"),
                   Row({RewardTile("gift", "Daily gifts", 260), RewardTile("icon_quest", "New quests", 260),
                        RewardTile("trophy", "Seasons", 260)})
                       .Gap(metrics::kGap),
                   ButtonRow({declines(QuietButton("Not now")),
                              MainButton("Turn on").OnClick(ui, &UIAllowNotifications::OnConfirmClicked)}),
               }),
               declines(CloseButton()));
}

}  // namespace qv
