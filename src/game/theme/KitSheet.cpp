/*
 * Shows the kit's pieces together on one live page, with a popup and a prize showcase lying over
 * it. `SheetView` builds the tree and stores the ribbon's label and the two overlays in the
 * `KitSheet` component. The controls call that component's methods, which either write to the
 * ribbon or show and hide the overlays. No game state is read or changed: the amounts, cards and
 * tracks are fixed samples.
 */
#include "game/theme/KitSheet.h"

#include <fmt/core.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Five cells make a row of cards or rewards, so they take 920 units before any space between them.
constexpr float kCellWidth = 184;
constexpr int kTrackCount = 12;

// Its three references are filled through `Into` while the view is built, and the handlers use
// them without a check, so each needs its node in `SheetView`.
class KitSheet : public Component {
 public:
  Ref<Label> txtStatus;
  Ref<Node> goPopup;
  Ref<Node> goShowcase;

  void Say(const std::string& text) { txtStatus->SetText(text); }
  // The slider runs from 0 to 1, so 0.6 reads "Volume 60%".
  void OnSlid(float value) { Say(fmt::format("Volume {}%", RoundToInt(value * 100))); }
  void OnSwitched(bool on) { Say(on ? "Switched on" : "Switched off"); }
  // The dropdown counts from 0 and the ribbon from 1: "Newest", the first option, reads "Order 1".
  void OnSorted(int index) { Say(fmt::format("Order {}", index + 1)); }
  void ShowPopup(bool shown) { goPopup->SetActive(shown); }
  // The popup is closed in either case, so the CLAIM button inside it needs no second handler, and
  // the showcase never opens over a popup left open.
  void ShowPrize(bool shown) {
    ShowPopup(false);
    goShowcase->SetActive(shown);
  }
};

NodeSpec Wallet() {
  return Row({CurrencyPillWithPlus("coin", "1,250").Grow(), CurrencyPillWithPlus("gem", "85").Grow(),
              CurrencyPillWithPlus("ticket", "3").Grow(), IconButton("icon_settings")})
      .Gap(metrics::kGap)
      .FillWidth();
}

// The ribbon's caption doubles as the status line: it shows its opening text until the first `Say`
// replaces it.
NodeSpec Marquee(KitSheet& ui) {
  return Row({FeatureButton("icon_quest", "Quests").Child(Badge()),
              Ribbon(Caption("Quavelo").Into(ui.txtStatus)).Grow(),
              FeatureButton(Wiggling(Picture("gift")), "Daily").OnClick(ui, &KitSheet::ShowPopup, true)})
      .Gap(metrics::kSmallGap)
      .FillWidth();
}

NodeSpec CardSample(CharacterRarity rarity, const std::string& portrait, int level, int copies) {
  const NodeSpec card = CardFrame({.backdrop = Picture(RaritySprite("backdrop", rarity)),
                                   .picture = Picture(portrait),
                                   .plate = CardPlate(fmt::format("Level {}", level), text_size::kSmallest),
                                   .frame = Picture(RaritySprite("frame", rarity))},
                                  kCellWidth);
  // Ten copies fill the bar: 2 give a cyan bar at 0.2, and 10 give a green one at 1. The divisor
  // is a float because whole-number division would leave every count below 10 at 0.
  const NodeSpec fill = BarFill(copies < 10 ? palette::kCyan : palette::kGreen, copies / 10.f);
  return Column({card, Bar(fill, fmt::format("{}/10", copies)).Width(kCellWidth)}).Gap(8);
}

NodeSpec EvenRow(NodeSpecs cells) { return Row(std::move(cells)).Justify(Alignment::Stretch).FillWidth(); }

NodeSpec Cards() {
  return EvenRow({
      CardSample(CharacterRarity::Common, "card_Ovy_07_C1", 1, 2),
      CardSample(CharacterRarity::Rare, "card_Ovy_23_R1", 3, 10),
      CardSample(CharacterRarity::Epic, "card_Ovy_17_SR1", 6, 7).Child(Tag("NEW").At(anchor::kTopLeft, {-8, 16})),
      CardSample(CharacterRarity::Legendary, "card_Ovy_34_SR1", 9, 4),
      CardSlot("icon_lock", kCellWidth).AlignSelf(Alignment::Start),
  });
}

NodeSpec Rewards() {
  return EvenRow({RewardTile("coin", "x50", kCellWidth).Child(ClaimedMark()),
                  RewardTile("gem", "x20", kCellWidth).Child(SelectedMark()), RewardTile("card_epic", "x1", kCellWidth),
                  RewardTile("pack_ultimate", "x1", kCellWidth), RewardTile("trophy", "+15", kCellWidth)});
}

// Odd and even rows differ, to show both kinds of row ending. Index 0 is "Track 1" with the vocal
// icon, a timer and a button named "Play1"; index 1 has headphones and a star count.
NodeSpec TrackRow(KitSheet& ui, int index) {
  const std::string name = fmt::format("Track {}", index + 1);
  const NodeSpec play = IconButton("icon_play", Hue::Pink, metrics::kTouch).Named(fmt::format("Play{}", index + 1));
  // `play` is const, so the click handler is added to a copy of it.
  return ListRow({Icon(index % 2 ? "icon_headphones" : "icon_vocal", 88), RowText(name, {Subtitle("Neon Parade")}),
                  index % 2 ? Amount("star", "3/5") : TimerChip("02:41"),
                  NodeSpec(play).OnClick(ui, &KitSheet::Say, "Playing " + name)});
}

// Each handler takes what its control's event passes on: the search text goes straight to `Say`,
// while the order, the volume and the switch pass through methods that put them into words. The
// tabs and the chip change only their own look.
NodeSpec Controls(KitSheet& ui) {
  return List({
      Tabs({Tab("Songs"), Tab("Bands"), Tab("Arenas")}),
      Row({InputField("Search", "icon_search")
               .On(&TextField::onValueChanged, ui, &KitSheet::Say)
               .Named("Search")
               .Grow(),
           DropdownField({"Newest", "Name", "Tempo"}).On(&Dropdown::onValueChanged, ui, &KitSheet::OnSorted)})
          .Gap(metrics::kGap),
      Row({Icon("icon_sound"),
           SliderField(0.6f).On(&Slider::onValueChanged, ui, &KitSheet::OnSlid).Named("Volume").Grow(),
           Switch(true).On(&Toggle::onValueChanged, ui, &KitSheet::OnSwitched).Named("Switch"), Chip("Hard")})
          .Gap(metrics::kGap),
  });
}

// "Free" opens the showcase directly, without the popup. "Later" has no handler, and "Claimed" is
// there to show the disabled look.
NodeSpec Actions(KitSheet& ui) {
  return List({
      ButtonRow({PriceButton("gem", "120", ButtonSize::Small).OnClick(ui, &KitSheet::Say, "Bought"),
                 AdButton("Free", ButtonSize::Small).OnClick(ui, &KitSheet::ShowPrize, true),
                 QuietButton("Later", ButtonSize::Small), Disabled(MainButton("Claimed", ButtonSize::Small))}),
      Row({SecondButton("SOLO", ButtonSize::Large).OnClick(ui, &KitSheet::Say, "Solo pressed"),
           MainButton("BATTLE", ButtonSize::Large).OnClick(ui, &KitSheet::Say, "Battle pressed").Grow()})
          .Gap(metrics::kGap),
  });
}

// It can be left in two ways: the close button only hides it, while CLAIM goes on to the showcase
// through `ShowPrize`.
NodeSpec SamplePopup(KitSheet& ui) {
  return Popup(
      "Daily Gift",
      Column({
          Body("Come back every day: the gifts grow as the week goes on."),
          TileGrid(
              3, {RewardTile("Day 1", "coin", "x50").Child(ClaimedMark()),
                  RewardTile("Day 2", "pack_premium", "x1").Child(SelectedMark()), RewardTile("Day 3", "gem", "x25")}),
          SectionHeader("On offer"),
          Banner(Hue::Cyan, {Row({Icon("icon_no_ads", 140), RowText("No more ads", {Caption("Just the music")}),
                                  HueButton(Hue::Green, "$2.99", ButtonSize::Small)})
                                 .Gap(metrics::kGap)}),
          Checkbox("Remind me tomorrow", true),
          MainButton("CLAIM").OnClick(ui, &KitSheet::ShowPrize, true),
      }),
      CloseButton().OnClick(ui, &KitSheet::ShowPopup, false));
}

NodeSpec SampleShowcase(KitSheet& ui) {
  // Hiding and showing this node again replays the star burst, which starts each time it is shown.
  // Both effects are added after the content and so are drawn over it.
  return Showcase({Shout("NEW PACK!"), Radiant(Picture("pack_premium"), 1000), Hint("Three cards are waiting inside."),
                   MainButton("OPEN").OnClick(ui, &KitSheet::ShowPrize, false)})
      .Child(Confetti())
      .Child(StarBurst());
}

// The overlays are children of the page added after its content, the showcase last, so each covers
// what came before it. They are built hidden rather than on demand, which is what lets the
// handlers merely switch them on and off. Of the page's rows only the twelve tracks scroll.
NodeSpec SheetView(KitSheet& ui) {
  const NodeSpec tracks = List(Times(kTrackCount, [&ui](int index) { return TrackRow(ui, index); }));
  return Page(
             {Wallet(), Marquee(ui), Cards(), Rewards(), Controls(ui), ScrollArea(tracks).Named("Tracks"), Actions(ui)},
             Scenery::Stage)
      .Child(SamplePopup(ui).Hidden().Into(ui.goPopup))
      .Child(SampleShowcase(ui).Hidden().Into(ui.goShowcase));
}

}  // namespace

NodeSpec KitSheetView() { return Embed(SheetView).Named("KitSheet"); }

}  // namespace qv
