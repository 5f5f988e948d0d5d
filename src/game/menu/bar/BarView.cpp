/*
 * Builds the menu bar's nodes and hands BarControl the references it works with. BarView puts a
 * hidden placeholder, the tab bar and the top bar into one group, and each tab carries an animator
 * whose clips run through ShowSelection. Children such as Highlight, Icon, Caption and Lock are
 * looked up by name, so renaming one means changing its lookup too.
 */
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/bar/TabMenuItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kTabBarHeight;

constexpr float kSelectSeconds = 0.22f;
constexpr float kIconSide = 100;
constexpr float kIconHeight = 18;
/// How far the selected tab rises out of the bar.
constexpr float kRise = 20;
constexpr float kSelectedGrowth = 0.24f;
constexpr float kPortraitSide = 116;
constexpr Vec2 kPortraitCorner{18, -6};
/// How far the top bar's controls sit above its middle, which leaves room for the name under them.
constexpr float kControlsRise = 18;
constexpr float kCurrenciesShift = 16;
constexpr float kCurrencyGap = 6;
constexpr float kCoinWidth = 290, kGemWidth = 258, kTicketWidth = 248;
/// The name's tag hangs this far below the portrait, clear of the currencies above it.
constexpr float kNameDrop = 39;
/// The name runs on under the coins and ends this far before the gems.
constexpr float kNameMargin = 8;
// The centred row's left edge plus the shift and the coins' width gives the coins' right end; the
// portrait's left edge and the margin come off that. The pills and gaps take 290 + 258 + 248 + 12
// = 808, so a screen 1080 wide would leave 136 + 16 + 290 - 18 - 8 = 416.
constexpr float kNameRoom = (Screen::kWidth - kCoinWidth - kGemWidth - kTicketWidth - 2 * kCurrencyGap) / 2 +
                            kCurrenciesShift + kCoinWidth - kPortraitCorner.x - kNameMargin;

// amount runs from 0 for resting to 1 for selected and may overshoot. Colours are clamped, while
// size and height follow the overshoot to give the bounce: at 1 the icon is 1.24 times as large
// and sits at 18 + 20 = 38.
void ShowSelection(Node& tab, float amount) {
  tab.Find("Highlight")->Get<Image>()->color.a = Clamp01(amount);
  tab.Find("Caption")->Get<Label>()->color = Lerp(palette::kSoft, kWhite, Clamp01(amount));
  Node& icon = *tab.Find("Icon");
  icon.SetLocalScale(1 + kSelectedGrowth * amount);
  icon.Rect().SetAnchoredPosition({0, kIconHeight + kRise * amount});
}

AnimatorState TabState(std::string name, float from, float to) {
  // Both ends are copied, because the clip runs after this call has returned.
  const auto script = [from, to](Node& tab, float time) {
    ShowSelection(tab, Lerp(from, to, Eased(Ease::OutBack, time / kSelectSeconds)));
  };
  return {std::move(name), std::make_shared<AnimationClip>(AnimationClip{.length = kSelectSeconds, .script = script})};
}

// Rest holds the starting look without motion, since both its ends are the same value; Show and
// Hide wait for their triggers.
AnimatorControllerPtr TabController(float selection) {
  return std::make_shared<AnimatorController>(AnimatorController{
      {TabState("Rest", selection, selection), TabState("Show", 0, 1), TabState("Hide", 1, 0)},
      {{.to = "Show", .trigger = "isShow"}, {.to = "Hide", .trigger = "isHide"}},
  });
}

NodeSpec TabView(TabMenuItem& tab, const char* caption, const char* icon, bool isSelected) {
  const NodeSpec lock = Icon("icon_lock", 64).At(anchor::kCenter, {44, 0});
  // The highlight reaches kRise above the tab to back the raised icon. FlightTarget keeps the
  // icon's resting place and size, as it is a node apart from the icon that ShowSelection moves.
  return Group({
                   Skin("menu_tab_on", {4, -kRise, 4, 0}).Named("Highlight"),
                   Icon(icon, kIconSide).At(anchor::kCenter).Named("Icon"),
                   Outlined(Caption(caption, text_size::kHint)).At(anchor::kBottom, {0, 16}).Named("Caption"),
                   Group().Size(kIconSide).At(anchor::kCenter, {0, kIconHeight}).Named("FlightTarget"),
                   NodeSpec(lock).Into(tab.goLock).Named("Lock").Hidden(),
               })
      .With<Animator>([&tab, isSelected](Animator& animator) {
        const float selection = isSelected ? 1 : 0;
        animator.SetController(TabController(selection));
        // Applied at once, so the tab has its look before the animator plays anything.
        ShowSelection(*tab.GetNode(), selection);
        tab.animator = &animator;
      });
}

NodeSpec MenuTab(BarControl& bar, const char* caption, const char* icon, void (BarControl::*onClick)(),
                 bool isSelected = false) {
  // Into appends the tab to the list, so the order of the calls in TabBar is the order that
  // TabIndex has to follow.
  return Embed(TabView, caption, icon, isSelected)
      .Into(bar.lsTabMenuItems)
      .Named(std::string(caption) + "Tab")
      .Height(kTabBarHeight)
      .Grow()
      .OnClick(bar, onClick);
}

NodeSpec TabBadge(Ref<Node>& badge) { return Badge().At(anchor::kTopRight, {-30, -14}).Into(badge); }

NodeSpec TabBar(BarControl& bar) {
  // The League tab's lock can be reached in two ways, through the tab's own goLock and through
  // goLockLeague.
  const auto keepLock = [&bar](Node& tab) { bar.goLockLeague = tab.Find("Lock"); };
  return Row({
                 MenuTab(bar, "Shop", "icon_shop", &BarControl::OnShopClicked).Child(TabBadge(bar.goNotifyShop)),
                 MenuTab(bar, "Songs", "icon_songs", &BarControl::OnSongClicked).Child(TabBadge(bar.goNotifySong)),
                 MenuTab(bar, "Home", "icon_home", &BarControl::OnMainmenuClicked, /*isSelected=*/true),
                 MenuTab(bar, "Cards", "icon_cards", &BarControl::OnCardClicked).Child(TabBadge(bar.goNotifyCard)),
                 MenuTab(bar, "League", "icon_league", &BarControl::OnBattleClicked).Do(keepLock),
             })
      .Background("tab_bar")
      .At(anchor::kBottom)
      .FillWidth()
      .Height(kTabBarHeight)
      .Named("TabBar");
}

NodeSpec Currency(const char* sprite, float width, Ref<Node>& picture, Ref<Label>& figure) {
  return CurrencyPillWithPlus(Picture(sprite).Into(picture), Caption().Into(figure)).Width(width);
}

NodeSpec Currencies(BarControl& bar) {
  return Row({
                 Currency("coin", kCoinWidth, bar.transCoin, bar.txtCoin)
                     .Named("Coins")
                     .OnClick(bar, &BarControl::OnCoinClicked),
                 Currency("gem", kGemWidth, bar.transGem, bar.txtGem)
                     .Named("Gems")
                     .OnClick(bar, &BarControl::OnGemClicked),
                 Currency("ticket", kTicketWidth, bar.transAdTicket, bar.txtAdTicket)
                     .Named("Tickets")
                     .OnClick(bar, &BarControl::OnAdTicketClicked),
             })
      .Gap(kCurrencyGap)
      .At(anchor::kCenter, {kCurrenciesShift, kControlsRise})
      .Into(bar.rectCurrency);
}

NodeSpec Player(BarControl& bar) {
  // Markup is off so that characters in a player's name are shown as typed and not read as
  // formatting.
  const NodeSpec name = Caption().With<Label>([](Label& label) { label.EditStyle().markup = false; }).Into(bar.txtName);
  // A long name shrinks and ends in "…" before the gems.
  const NodeSpec tag =
      Tag(name, Hue::Pink).MinSize(kPortraitSide, 0).MaxWidth(kNameRoom).At(anchor::kBottomLeft, {0, -kNameDrop});
  return Portrait(Picture().Into(bar.imgAvatar), kPortraitSide)
      .Children({tag, Badge().At(anchor::kTopRight).Into(bar.goNotifyAvatar)})
      .At(anchor::kTopLeft, kPortraitCorner)
      .Into(bar.goAvatar)
      .Named("Profile")
      .OnClick(bar, &BarControl::OnNameClicked);
}

NodeSpec TopBar(BarControl& bar) {
  const NodeSpec settings = IconButton("icon_settings", Hue::Purple, metrics::kTouch)
                                .At(anchor::kRight, {-16, kControlsRise})
                                .Into(bar.btnSetting)
                                .Named("Settings")
                                .OnClick(bar, &BarControl::OnSettingClicked);
  // This canvas group is separate from the whole bar's, which lets EnableTopbar hide the top while
  // the tabs stay.
  return Group({Player(bar), Currencies(bar), settings})
      .Background("top_bar")
      .At(anchor::kTop)
      .FillWidth()
      .Height(metrics::kTopBarHeight)
      .With<CanvasGroup>()
      .Into(bar.topbarCanvasGroup)
      .Named("TopBar");
}

}  // namespace

NodeSpec BarView(BarControl& bar) {
  // The placeholder looks like an empty tab bar and lies under the real one; ShowAnimationSlide
  // switches it off shortly after a slide begins.
  const NodeSpec placeholder = Skin("tab_bar").At(anchor::kBottom).FillWidth().Height(kTabBarHeight).Hidden();
  return Group({NodeSpec(placeholder).Into(bar.goFakeUIBot), TabBar(bar), TopBar(bar)})
      .Stretch()
      .With<CanvasGroup>()
      .Into(bar.canvasGroup)
      .Named("Bar");
}

}  // namespace qv
