/*
 * Builds the node tree of the main menu: the stage with the leader, the arena button, a column of
 * buttons on each side, and a foot with the song strip, the deck and the play buttons.
 * MainMenuView puts together what the other builders return. As they go, the builders bind nodes
 * to fields of UIMainMenu and its widgets, and tie taps to UIMainMenu's methods. What is shown or
 * hidden after that is done through those fields.
 */
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cast/previews/Previews.h"
#include "game/data/save/SaveGroups.h"
#include "game/framework/widgets/MarqueeTextAnimation.h"
#include "game/menu/hub/HubDeck.h"
#include "game/menu/hub/OfferColumn.h"
#include "game/menu/hub/OnlineBonusWidget.h"
#include "game/menu/hub/PreviewSong.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/progression/arena/ProgressionArena.h"
#include "game/shop/offers/OfferIconPaths.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;
using metrics::kTopBarHeight;

constexpr float kSideMargin = 28;
/// The deck's cards rest at their full size, so that their levels keep the smallest size of text.
constexpr float kSlotWidth = 180;
constexpr float kSlotGap = 14;
/// The height above the screen's foot at which the stage stands, over the deck and the buttons.
constexpr float kStageFoot = 836;
/// The leader's view is this much higher than half the stage, so that she grows with a taller screen.
constexpr float kLeaderHeadroom = 340;
constexpr float kLeaderMargin = 200;
/// By the season's type.
constexpr std::array kSeasonColors{kWhite,         palette::kRed,  palette::kPink,  palette::kCyan, palette::kGold,
                                   palette::kSoft, palette::kPink, palette::kGreen, kWhite};

// Her frame is the lower half of the stage, and the negative top margin lets her reach above it:
// on a stage 1000 high her view is 500 + 340 = 840 high. Pressing and letting go reach the same
// method, told apart by true and false.
NodeSpec Leader(UIMainMenu& ui) {
  return Group({LeaderPreview().Stretch()})
      .Stretch({kLeaderMargin, -kLeaderHeadroom, kLeaderMargin, 0})
      .With<Button>([](Button& button) {
        button.silent = true;
        button.pressedScale = 1;
      })
      .On(&Control::onPointerDown, ui, &UIMainMenu::OnCharacterClicked, true)
      .On(&Control::onPointerUp, ui, &UIMainMenu::OnCharacterClicked, false)
      .Into(ui.transCharacter)
      .Named("Leader");
}

NodeSpec Stage(UIMainMenu& ui) {
  NodeSpec stage = Group({Picture().Size(1060, 657).At(anchor::kBottom).Into(ui.imgArena)});
  for (Color color : kSeasonColors) {
    // One hidden effect is added for each colour, in the order of kSeasonColors, so the same index
    // finds a season in both lists. A new season's colour must go at its type's place.
    stage.Child(Sparkles({1000, 900}, color).Into(ui.lsVFXSpecialSeasonals).Hidden());
  }
  return stage.Child(Group({Leader(ui)}).Anchors({0, 0}, {1, 0.5f})).Stretch({0, kTopBarHeight, 0, kStageFoot});
}

// The progress bar and the check mark both sit at the button's foot and would overlap if shown
// together, so each has its own field to be switched by.
NodeSpec OnlineBonusView(OnlineBonusWidget& widget) {
  widget.defaultColor = palette::kCyan;
  widget.colorClaim = palette::kGreen;
  const NodeSpec bar = Bar(BarFill().Into(widget.imgProgressOnlineBonus), Caption().Into(widget.txtCountdown));
  return FeatureButton(Picture("gift").Into(widget.imgIconOnlineBonus), "")
      .Children({NodeSpec(bar).Width(164).At(anchor::kBottom, {0, -6}).Into(widget.goProgressOnlineBonus),
                 Icon("icon_check", 72).At(anchor::kBottom).Into(widget.goDoneOnlineBonus),
                 Badge().Into(widget.goNotifyOnlineBonus)});
}

NodeSpec LeftColumn(UIMainMenu& ui) {
  // Kept apart from the features below, so that lsGoLeftFeatures does not hold it and work on that
  // list leaves this button alone.
  const NodeSpec removeAds =
      FeatureButton("icon_no_ads", "No Ads").Into(ui.goRemoveAds).OnClick(ui, &UIMainMenu::OnRemoveAdsClicked);
  NodeSpecs features{
      FeatureButton("gift", "Daily")
          .Child(Badge().Into(ui.goNotifyDailyQuest))
          .OnClick(ui, &UIMainMenu::OnDailyRewardClicked),
      FeatureButton("icon_quest", "Quests")
          .Child(Badge().Into(ui.goNotifyQuest))
          .OnClick(ui, &UIMainMenu::OnQuestClicked),
      Embed(OnlineBonusView).Into(ui.onlineBonus).Named("OnlineBonus").OnClick(ui, &UIMainMenu::OnOnlineBonusClicked),
  };
  for (NodeSpec& feature : features) feature.Into(ui.lsGoLeftFeatures);
  return Column({removeAds})
      .Children(std::move(features))
      .Gap(kGap)
      .Into(ui.leftFeatureLayoutGroup)
      .At(anchor::kTopLeft, {kSideMargin, -kTopBarHeight - 64});
}

// The grid of offers may be longer than its place, so it lies in a clipped window
// OfferColumn::kRows icons high. It is pinned to the window's top, and rows past the last visible
// one are cut off below.
NodeSpec RightColumn(UIMainMenu& ui) {
  const NodeSpec icons = Grid(1, kOfferIconSize, {})
                             .At(anchor::kTopLeft)
                             .With<OfferColumn>()
                             .Into(ui.offers)
                             .Into(ui.transContentOffer)
                             .Named("Offers");
  return Column({FeatureButton("icon_crown", "VIP").OnClick(ui, &UIMainMenu::OnSubscriptionClicked),
                 Group({icons}).Size(kOfferIconSize.x, kOfferIconSize.y * OfferColumn::kRows).Clipped()})
      .Gap(kSmallGap)
      .At(anchor::kTopRight, {-8, -kTopBarHeight - kGap});
}

NodeSpec Arena(UIMainMenu& ui) {
  return Embed(ProgressionArenaView)
      .Child(Badge().Into(ui.goNotifyArena))
      .At(anchor::kTop, {0, -kTopBarHeight - kGap})
      .Into(ui.goArena)
      .Named("Arena")
      .OnClick(ui, &UIMainMenu::OnArenaClicked);
}

/// Shows only how the id begins; a tap copies all of it.
NodeSpec DeviceId(UIMainMenu& ui) {
  const NodeSpec id = Caption({}, text_size::kSmallest).Tint(palette::kSoft).Width(136).Into(ui.uuidTxt);
  return Row({Skin("pill_inset", {0, 16, 0, 16}), Icon("icon_copy", 36), id})
      .Gap(8)
      .Size(220, metrics::kTouch)
      .At(anchor::kRight)
      .Named("DeviceId")
      .OnClick(ui, &UIMainMenu::CopyUUID);
}

NodeSpec NowPlaying(PreviewSong& song) {
  const NodeSpec title = Caption({}, text_size::kHint).Tint(palette::kGold).Into(song.txtSong);
  return Row({Skin("pill_inset"), Spinning(Icon("icon_disc", 56), 120), Marquee(title).Into(song.marquee).Grow()})
      .Padding({6, 0, kGap, 0})
      .Gap(kSmallGap)
      .Size(790, 64)
      .Named("NowPlaying");
}

// The deck's figures, tabs and cards are bound to the deck, but a tap on the talent row goes to
// the menu. That is why the menu is passed too, and it must not be null.
NodeSpec DeckView(HubDeck& deck, UIMainMenu* ui) {
  const NodeSpec talent = Row({Caption("Talent").Tint(palette::kSoft), Figure().Into(deck.txtTalent),
                               Icon("icon_arrow_up", 36), Caption().Tint(palette::kGreen).Into(deck.txtBonus)})
                              .Gap(kSmallGap)
                              .Padding({kSmallGap, 0, 0, 0})
                              .Height(metrics::kTouch)
                              .Named("Talent")
                              .OnClick(*ui, &UIMainMenu::OnTalentInfoClicked);
  const auto slot = [&deck](int) { return TeamCardCell(kSlotWidth).Into(deck.slotCardGameItems); };
  return GlassPanel(
             {Row({talent, Spacer(), DeckTabs(deck.deckLineUpItems)}), Row(Times(kDeckSlots, slot)).Gap(kSlotGap)})
      .Padding({20, 8, 20, 20})
      .Gap(0)
      .Named("Deck");
}

// The pointer and the reminder lie in a stack over the Battle button, so they take no room in the
// row. goBtnBattle is the whole stack and transBtnStart only the button, so hiding the first hides
// the hints too.
NodeSpec PlayButtons(UIMainMenu& ui) {
  const NodeSpec pointer = Floating(Icon("icon_hand", 150)).At(anchor::kBottomRight, {-10, -50});
  const NodeSpec reminder = PopsIn(SpeechBubble(Body("Win a battle to grow your band!")));
  const NodeSpec battle = Stack({
      MainButton("BATTLE", ButtonSize::Large)
          .FillWidth()
          .Into(ui.transBtnStart)
          .Named("Battle")
          .OnClick(ui, &UIMainMenu::OnStartPVPClicked),
      NodeSpec(pointer).Into(ui.goGoPVP).Named("Pointer"),
      NodeSpec(reminder).Width(400).At(anchor::kTopRight, {0, 236}).Into(ui.goRemind),
  });
  const NodeSpec solo =
      SecondButton("SOLO", ButtonSize::Large).Named("Solo").OnClick(ui, &UIMainMenu::OnSoloModeClicked);
  // Solo and Battle share the spare width 3 to 4: of 700 units, 300 and 400.
  return Row({NodeSpec(solo).Into(ui.goBtnSolo).Grow(3), NodeSpec(battle).Into(ui.goBtnBattle).Grow(4)}).Gap(kGap);
}

}  // namespace

NodeSpec MainMenuView(UIMainMenu& ui) {
  // The song takes 790 and the id 220, so the strip needs at least 1010; the spacer takes the rest
  // and holds them at opposite ends.
  const NodeSpec strip = Row({Embed(NowPlaying).Into(ui.previewSong), Spacer(), DeviceId(ui)}).FillWidth();
  // The column stands on the tab bar and grows upwards, while kStageFoot is a fixed number. Making
  // any of its three rows taller means raising kStageFoot as well.
  const NodeSpec foot = Column({strip, Embed(DeckView, &ui).Into(ui.deck), PlayButtons(ui)})
                            .Gap(16)
                            .Width(Screen::kWidth - 2 * kSideMargin)
                            .At(anchor::kBottom, {0, metrics::kTabBarHeight + kGap});
  return Group({Backdrop(Scenery::Stage), Stage(ui), Arena(ui), LeftColumn(ui), RightColumn(ui), foot}).Stretch();
}

}  // namespace qv
