/*
 * Builds the help popup about talent: five pages lying on top of each other, a row of dots, and
 * arrows that turn the pages. The page builders share HelpPage for the layout, Model for the
 * sample cards and Gain for the percentages, so the figures come from the config tables and not
 * from the text. TalentInfoView then ties pages and dots to the two lists that
 * UITalentInfo::ShowPage switches together.
 */
#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "game/cards/info/UITalentInfo.h"
#include "game/cards/rules/CardFacts.h"
#include "game/data/DeckRoles.h"
#include "game/data/save/SaveGroups.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Takes a fraction and shows a whole percentage: 0.15 becomes "+15%". Rounding matters because the
// product of a float may fall just below the whole number, which truncation would show as one
// less.
NodeSpec Gain(float fraction) {
  return Outlined(Heading(fmt::format("+{}%", RoundToInt(fraction * 100)))).Tint(palette::kGreen);
}

// The slot must have an entry in lsBonusTalents, since at() throws beyond its end.
NodeSpec SlotGain(int slot) { return Gain(ConfigDefault::Instance()->lsBonusTalents.at(slot)); }

/// The starter's band poses for the pictures.
const BandData& ModelBand() { return BandOfCard(kStarterCardId); }

// The index wraps round the band, so a slot number beyond its size still gets a card: with three
// ids, index 4 shows the second. The band must have at least one card, or the remainder divides by
// zero.
NodeSpec Model(int index, float width) {
  const std::vector<std::string>& ids = ModelBand().lsCharacterIds;
  const std::string& id = ids[index % Count(ids)];
  return CardFrame(CatalogueRarity(id), Picture(CardSprite(id)), width);
}

// Picture area and page have fixed heights, so the title, the text and the controls below stay put
// while the pages turn.
NodeSpec HelpPage(const char* title, NodeSpec picture, const char* text) {
  return FadesIn(Column({Outlined(Heading(title)).Tint(palette::kGold),
                         Well({std::move(picture)}).Justify(Alignment::Center).Height(480), Body(text).FillWidth()}))
      .Gap(metrics::kGap)
      .Height(740)
      .FillWidth();
}

NodeSpec StatsPage() {
  const auto stat = [](const char* icon, const char* name) { return Amount(icon, name, text_size::kHeading); };
  const NodeSpec stats =
      Column({stat("icon_vocal", "Vocal"), stat("icon_visual", "Visual"), stat("icon_dance", "Dance")});
  return HelpPage("Cards make talent",
                  Row({Model(0, 300), NodeSpec(stats).Align(Alignment::Start).Gap(metrics::kLargeGap)}).Gap(64),
                  "Your talent is the stats of every card in your deck, added up. Upgrade a card to raise all three.");
}

NodeSpec RolesPage() {
  // The slot number picks both the sample card and its bonus, so the figure under a card is the
  // one configured for that slot.
  const auto role = [](int slot, const char* icon) {
    return Column({Model(slot, 225), Row({Icon(icon, 72), SlotGain(slot)}).Gap(8)}).Gap(metrics::kSmallGap);
  };
  return HelpPage(
      "Every slot has a role",
      Row({role(kVisualSlot, "icon_visual"), role(kVocalSlot, "icon_vocal"), role(kDanceSlot, "icon_dance")}).Gap(36),
      "The last three slots each boost one stat. Give each to the card that is best at it.");
}

NodeSpec LeaderPage() {
  // The leader slot's bonus stands under the followers and not under the leader, because it is the
  // others of the band who gain from it.
  const auto follower = [](int index) { return Column({Model(index, 210), SlotGain(kLeaderSlot)}).Gap(8); };
  const NodeSpec leader = Model(kLeaderSlot, 270).Child(Icon("icon_crown", 120).At(anchor::kTop, {0, 56}));
  return HelpPage("Follow the leader", Row({follower(0), leader, follower(2)}).Gap(32),
                  "The card in the second slot leads. Everyone from the leader's band performs better.");
}

// Shows as many cards as the band has and the bonus from the band's own data, so another starter
// band changes the page without an edit here.
NodeSpec BandPage() {
  const BandData& band = ModelBand();
  return HelpPage("Bring the whole band",
                  Column({Row({Icon(band.spriteBand, 170), Gain(band.percentBonus)}).Gap(metrics::kGap),
                          Row(Times(Count(band.lsCharacterIds), [](int index) { return Model(index, 150); })).Gap(12)})
                      .Gap(metrics::kGap),
                  "A deck that holds every card of a band earns that band's bonus.");
}

NodeSpec ScorePage() {
  return HelpPage("Talent wins battles",
                  Row({Icon("icon_talent", 220), Icon("icon_arrow_right", 100), Radiant(Icon("trophy", 220), 440)})
                      .Gap(metrics::kGap),
                  "The higher your talent, the larger the bonus on your score. It is the green figure beside it.");
}

}  // namespace

NodeSpec TalentInfoView(UITalentInfo& ui) {
  NodeSpecs pages{StatsPage(), RolesPage(), LeaderPage(), BandPage(), ScorePage()};
  // Into adds to lsGoPages in this order, which makes the position in the list above the page
  // number; the first is the one shown on opening.
  for (NodeSpec& page : pages) page.Into(ui.lsGoPages);
  // A grey circle that stays, with a gold one over it that ShowPage switches on and off. There
  // must be one dot for each page, because ShowPage uses the page number to index both lists.
  const NodeSpecs dots = Times(Count(pages), [&](int) {
    return Stack({Icon("circle", 32).Tint(palette::kEdge), Icon("circle", 32).Tint(palette::kGold).Into(ui.lsGoDots)});
  });
  const NodeSpec turning = Row({
      IconButton("icon_chevron_left", Hue::Cyan, 120).Named("Previous").OnClick(ui, &UITalentInfo::OnPrevClicked),
      Row(dots).Gap(metrics::kGap).Grow(),
      IconButton("icon_chevron_right", Hue::Cyan, 120).Named("Next").OnClick(ui, &UITalentInfo::OnNextClicked),
  });
  // The pages share one place in the Stack, so the popup keeps its size whichever of them is
  // active.
  return Popup("Talent", Column({Stack(pages), NodeSpec(turning).FillWidth()}),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
