/*
 * Builds the collection screen: the deck panel, a header with the sort button, and two card grids
 * in one scroll area. Each part stores its nodes in the fields of UICardCollection and sends its
 * clicks there. The deck slots also get an animator, whose trigger and flag names come from that
 * class, so the logic and the motions stay matched. The card template is built hidden, for the
 * pool to spawn cells from.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardGameItem.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/collection/UICardCollection.h"
#include "game/data/save/SaveGroups.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using Collection = UICardCollection;

// Three cards of 312 and two gaps of 36 make a grid 1008 wide.
constexpr int kGridColumns = 3;
constexpr float kCardWidth = 312;
constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceGrowth = 0.12f;
constexpr float kShakeSeconds = 0.32f;
constexpr float kShakeDegrees = 2.5f;

// The scale follows half a sine wave and the tilt a whole one, so both start and end at rest, and
// a looping clip repeats without a jump. The bounce peaks at 1.12 after 0.15 seconds; the shake
// leans 2.5 degrees one way at 0.08 seconds and the other way at 0.24.
AnimationClipPtr SlotClip(float seconds, bool loops, float growth, float degrees) {
  const auto pose = [=](Node& node, float time) {
    node.SetLocalScale(1 + growth * std::sin(kPi * time / seconds));
    node.SetLocalEuler({0, 0, degrees * std::sin(2 * kPi * time / seconds)});
  };
  return std::make_shared<AnimationClip>(AnimationClip{.length = seconds, .loops = loops, .script = pose});
}

// Bounce names no state to come from, so its trigger is not tied to Rest. It plays once and
// returns to Rest, from where a flag that is still set leads on to Shake. Rest has a clip of its
// own that writes scale 1 and angle 0, which straightens a slot whose shaking stops in mid-swing.
AnimatorControllerPtr SlotMotions() {
  return std::make_shared<AnimatorController>(AnimatorController{
      .states = {{"Rest", SlotClip(1, false, 0, 0)},
                 {"Bounce", SlotClip(kBounceSeconds, false, kBounceGrowth, 0)},
                 {"Shake", SlotClip(kShakeSeconds, true, 0, kShakeDegrees)}},
      .transitions = {{.to = "Bounce", .trigger = Collection::kBounceTrigger},
                      {.from = "Bounce", .to = "Rest", .afterPlays = 1},
                      {.from = "Rest", .to = "Shake", .flag = Collection::kShakingFlag},
                      {.from = "Shake", .to = "Rest", .flag = Collection::kShakingFlag, .flagValue = false}}});
}

NodeSpec DeckSlot(Collection& ui, int slot) {
  // OnChangeCharacterID is overloaded, and the cast picks the version that takes a slot number.
  const auto change = static_cast<void (Collection::*)(int)>(&Collection::OnChangeCharacterID);
  // The change button is stretched over the slot's cell and comes after it, so while enabled it
  // takes the tap in the cell's place. The slots must be built in order, as
  // EnableChangeDeckButtons uses one index for the cells, the buttons and the animators.
  return Stack({DeckSlotCell(slot).Into(ui.slotCardGameItems), Group()
                                                                   .Stretch()
                                                                   .Named(fmt::format("Change{}", slot + 1))
                                                                   .OnClick(ui, change, slot)
                                                                   .Into(ui.lsBtnChangeDecks)})
      .With<Animator>([](Animator& animator) { animator.SetController(SlotMotions()); })
      .Into(ui.lsCardAnimators);
}

NodeSpec DeckPanel(Collection& ui) {
  const NodeSpec talent = Row({
      Subtitle("Talent"),
      Figure().Into(ui.txtTalent),
      Caption({}, text_size::kHint).Tint(palette::kGreen).Into(ui.txtBonus),
  });
  return Panel({
                   Row({NodeSpec(talent).Gap(metrics::kSmallGap),
                        InfoButton().OnClick(ui, &Collection::OnTalentInfoClicked), Spacer(),
                        DeckTabs(ui.deckLineUpItems)})
                       .FillWidth(),
                   Row(Times(kDeckSlots, [&](int slot) { return DeckSlot(ui, slot); }))
                       .Justify(Alignment::Stretch)
                       .FillWidth(),
               })
      .Gap(metrics::kSmallGap)
      .Padding({metrics::kGap, 8, metrics::kGap, metrics::kGap});
}

NodeSpec GridHeader(Collection& ui) {
  // This banner covers the header while a change is armed. It blocks touches, so the sort button
  // beneath it cannot be pressed by accident and drop the choice.
  const NodeSpec prompt = Row({Skin("banner_pink"), Icon("icon_swap", 72), Outlined(Heading()).Into(ui.txtPrompt)});
  return Header("Collection", {RightAligned(Hint()).Into(ui.txtCardFound),
                               IconTextButton(Hue::Purple, "icon_sort", Caption().Into(ui.txtRarity), ButtonSize::Small)
                                   .Named("Sort")
                                   .Width(300)
                                   .OnClick(ui, &Collection::OnSortClicked)})
      .Child(FadesIn(NodeSpec(prompt).Gap(metrics::kGap).Padding({0, 0, 0, 10}).Stretch({-4, 0}).BlocksTouches())
                 .Into(ui.goPrompt)
                 .Hidden());
}

NodeSpec CardGrid(Collection& ui) {
  // Each cell is taller than its card by kCopiesBarRoom. Both grids are stored in
  // gridLayoutGroups, which lets the collection switch their layouts on and off together.
  return Grid(kGridColumns, CardSize(kCardWidth) + Vec2(0, kCopiesBarRoom), {}).Gap(36, 28).Into(ui.gridLayoutGroups);
}

NodeSpec Cards(Collection& ui) {
  const NodeSpec content = List({
      CardGrid(ui).Named("Found").Into(ui.transContentFound),
      SectionHeader("Still to find").Into(ui.transTextNotFound),
      CardGrid(ui).Named("NotFound").Into(ui.transContentNotFound),
  });
  // The last step reads ui.scrollRect, so it has to come after the Into that fills it. It puts a
  // ScrollRectHandler on the scroll node, and the handler needs its uiCardCollection set before
  // the first drag.
  return ScrollArea(content)
      .MeantToOverlap("a long list cuts its rows at its edges until it is scrolled")
      .On(&ScrollView::onValueChanged, ui, &Collection::OnScrolled)
      .Into(ui.scrollRect)
      .Do([&ui](Node&) { ui.scrollRect->GetNode()->Add<ScrollRectHandler>()->uiCardCollection = &ui; });
}

}  // namespace

NodeSpec CardCollectionView(UICardCollection& ui) {
  // The dimmer is added once the page exists, since it is built under that node and moved to
  // sibling index 1, right after the first child.
  return MenuPage({DeckPanel(ui), GridHeader(ui), Cards(ui)})
      .Child(CollectionCardCell(kCardWidth).Into(ui.goTemplateSlotCardLibrary).Hidden())
      .Do([&ui](Node& page) {
        // The dimmer lies on the backdrop alone, since both the slots and the cards take the next tap.
        Dim(0.6f).Into(ui.goFade).Hidden().BuildUnder(page).SetSiblingIndex(1);
      });
}

}  // namespace qv
