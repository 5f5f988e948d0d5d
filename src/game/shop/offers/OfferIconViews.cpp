/*
 * Builds the look of the offers' icons and registers it as templates under the paths of
 * OfferIconPath. HubIconView draws the small hub icons, while EntryBanner draws the shop's wide
 * banners for ShopEntryView and TrailEntryView. The views bind labels and pictures to fields of
 * the icon components, which fill them later. RegisterOfferIcons must have run before an icon is
 * spawned by its path.
 */
#include "game/shop/offers/OfferIconViews.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/rules/CardFacts.h"
#include "game/shop/offers/OfferIconPaths.h"
#include "game/shop/offers/OfferIcons.h"
#include "game/shop/offers/OfferPieces.h"
#include "game/shop/offers/TemplateOfferShopItem.h"

namespace qv {
namespace {

/// By `TrailOfferType`, and by a mega sale's index.
constexpr std::array kTrailPictures{"gift", "icon_chest", "pack_ultimate"};
constexpr std::array kSalePictures{"gem_pack_4", "coin_pack_3", "card_epic"};

constexpr float kTileSide = 140;
constexpr float kTileCorner = 32;

// The picture's box and the text's left edge share kEntryTextLeft, so a change to it moves both.
constexpr float kEntryHeight = 284;
/// The entry's picture lies left of this, and its words right of it.
constexpr float kEntryTextLeft = 320;
constexpr float kEntryPictureSide = 230;

/// An icon without a `picture` shows its card's face.
template <class Kind>
NodeSpec HubIconView(Kind& icon, Hue hue, const char* caption, const char* picture) {
  // With a picture, imgCharacter stays unbound, which is why BaseOfferIconItem tests it before
  // setting a sprite.
  const NodeSpec shown = picture
                             ? Wiggling(Icon(picture, 100)).Nudge({0, 14})
                             : Picture().Size(CardSize(kTileSide)).Into(icon.imgCharacter).At(anchor::kTop, {0, 20});
  // Backs the caption: 27% of the tile's height, about 37 units of 140.
  const NodeSpec plate = Solid(palette::kInk.WithAlpha(0.8f)).Anchors({0, 0}, {1, 0.27f});
  const NodeSpec face =
      Stack({Skin(HueSprite("banner", hue), -kTileCorner), Glow(kTileSide * 1.3f, kWhite), shown, plate});
  // The glow is 140 * 1.3 = 182 wide, more than the tile, so the face is clipped. The outline and
  // the caption lie outside that clip and stay whole.
  const NodeSpec tile = Stack({NodeSpec(face).Stretch(2).Clipped(kTileCorner), Skin("outline").Tint(palette::kGold),
                               Outlined(Caption(caption, text_size::kSmallest)).At(anchor::kBottom, {0, 4})});
  // The column is 190 high, so the tile of 140 and the gap of 2 leave 48 for the countdown. The
  // click is on the column, and a tap on the countdown counts too.
  return Column({NodeSpec(tile).Size(kTileSide), Outlined(Figure({}, text_size::kSmallest)).Into(icon.txtCountdown)})
      .Gap(2)
      .Size(kOfferIconSize)
      .BlocksTouches()
      .OnClick(icon, &Kind::OnIconClicked);
}

template <class Kind>
void RegisterIcon(const std::string& path, Hue hue, const char* caption, const char* picture = nullptr) {
  // Captures by value, because the template is built after this call has returned. The caption and
  // picture are bare pointers, so pass literals or other text that lives as long as the program.
  Templates::Register(path, [=](Node& root) { Embed(HubIconView<Kind>, hue, caption, picture).BuildOnto(root); });
}

/// What differs between the kinds of entry: a picture and a line under the title.
NodeSpec Pitch(NodeSpec picture, const char* line) {
  // The picture gets a box 320 wide at the left, and the line starts where that box ends, 96 below
  // the top.
  return Group({Stack({Floating(std::move(picture), 6)}).Size(kEntryTextLeft, kEntryHeight).At(anchor::kLeft, {0, 6}),
                Outlined(Caption(line)).At(anchor::kTopLeft, {kEntryTextLeft, -96})})
      .Stretch();
}

// For offers of one card: the face is bound to imgCharacter, to be set by OnSetAvatar, and the
// rarity picks the frame.
template <class Kind>
NodeSpec CardPitch(Kind& icon, CharacterRarity rarity, const char* line) {
  return Pitch(CardFrame(rarity, Picture().Into(icon.imgCharacter), 160).Child(SelectedMark()).Rotate(6), line);
}

// The icon is not used, but its type in the signature names the component that goes with the
// pitch. TrailPitch has no such parameter, so ShopEntryView adds its component through With.
template <class Kind>
NodeSpec PilePitch(Kind& /*icon*/, const char* back, const char* front, const char* line) {
  return Pitch(Stack({Icon(back, 190).Nudge({-45, 18}), Icon(front, 170).Nudge({50, -24})}).Size(kEntryPictureSide),
               line);
}

NodeSpec TrailPitch() { return Pitch(Icon("icon_chest", kEntryPictureSide), "A new reward at every step!"); }

// Takes the base class, so it serves both the entry that holds several pitches and the trail's own
// banner. The button and the banner around it call the same handler.
NodeSpec EntryBanner(BaseOfferIconItem& entry, Hue hue, NodeSpec title, NodeSpecs pitches, Wording action) {
  // The rays are 560 wide in a strip of 320, and the clip on the group below cuts off what passes
  // the banner's edge.
  const NodeSpec light = Group({Stack({Rays(560, kWhite.WithAlpha(0.6f))}).Width(kEntryTextLeft).At(anchor::kLeft)});
  return Group({NodeSpec(light).Stretch({6, 6, 6, 16}).Clipped(kTileCorner)})
      .Background(HueSprite("banner", hue))
      .Children(std::move(pitches))
      .Child(Outlined(std::move(title)).At(anchor::kTopLeft, {kEntryTextLeft, -18}))
      .Child(TimerChip(Caption().Into(entry.txtCountdown)).At(anchor::kBottomLeft, {kEntryTextLeft, 50}))
      .Child(HueButton(Hue::Green, std::move(action), ButtonSize::Small)
                 .Width(270)
                 .At(anchor::kBottomRight, {-metrics::kGap, 22})
                 .Named("Open")
                 .OnClick(entry, &BaseOfferIconItem::OnIconClicked))
      .Height(kEntryHeight)
      .FillWidth()
      .OnClick(entry, &BaseOfferIconItem::OnIconClicked);
}

// `look` is read in two ways: as a rarity for the card frames, and as a plain number for the
// banner's hue.
NodeSpec ShopEntryView(TemplateOfferShopItem& entry, int look) {
  const auto rarity = static_cast<CharacterRarity>(look);
  NodeSpecs pitches{
      TrailPitch().With<TrailOfferIconItem>(),
      Embed(CardPitch<HeadStartOfferIconItem>, rarity, "Level up your new star right away!"),
      Embed(PilePitch<MegaSaleIconItem>, "coin_pack_3", "gem_pack_4", "Heaps of coins, gems and cards!"),
      Embed(PilePitch<StarterPackIconItem>, "pack_premium", "gift", "All that a rising team needs!"),
      Embed(CardPitch<SpecialOfferIconItem>, rarity, "A fresh face for your team!"),
      Embed(CardPitch<FutureCardItemIcon>, rarity, "A star from an arena ahead!"),
  };
  // Every kind's pitch is built into the entry and starts hidden, so one has to be shown before
  // the entry pictures an offer. The list keeps the order above; a new kind put in the middle
  // shifts the places of those after it.
  for (NodeSpec& pitch : pitches) pitch.Into(entry.lsGoIconOffers).Hidden();
  return EntryBanner(entry, OfferHue(look), Title().Into(entry.txtTitle), std::move(pitches),
                     Caption().Into(entry.txtPrice));
}

// The entry is itself the trail's icon, so its one pitch is neither hidden nor given a component
// of its own.
NodeSpec TrailEntryView(TrailOfferIconItem& entry) {
  return EntryBanner(entry, Hue::Gold, Title("REWARD TRAIL"), {TrailPitch()}, "Open");
}

}  // namespace

void RegisterOfferIcons() {
  // The number of pictures sets how many trail templates exist. OfferManager lists the paths for
  // its kTrailKinds, so the two counts must agree.
  for (int kind = 0; kind < Count(kTrailPictures); ++kind) {
    RegisterIcon<TrailOfferIconItem>(OfferIconPath::Trail(static_cast<TrailOfferType>(kind)), Hue::Green, "Trail",
                                     kTrailPictures[kind]);
  }
  // No picture is passed, so these icons show the card's face, as do the special and future card
  // icons below.
  for (int rarity = 0; rarity < kRarityCount; ++rarity) {
    RegisterIcon<HeadStartOfferIconItem>(OfferIconPath::HeadStart(static_cast<CharacterRarity>(rarity)),
                                         OfferHue(rarity), "Boost");
  }
  for (int sale = 0; sale < Count(kSalePictures); ++sale) {
    RegisterIcon<MegaSaleIconItem>(OfferIconPath::MegaSale(sale), OfferHue(sale), "Sale", kSalePictures[sale]);
  }
  RegisterIcon<StarterPackIconItem>(OfferIconPath::kStarterPack, Hue::Pink, "Starter", "pack_premium");
  RegisterIcon<SpecialOfferIconItem>(OfferIconPath::kSpecial, Hue::Cyan, "Special");
  RegisterIcon<FutureCardItemIcon>(OfferIconPath::kFutureCard, Hue::Gold, "Future");

  Templates::Register(OfferIconPath::kShopTrail, [](Node& root) { Embed(TrailEntryView).BuildOnto(root); });
  for (int look = 0; look < kRarityCount; ++look) {
    // Copies `look`, since the loop's variable is gone by the time the template is built.
    Templates::Register(OfferIconPath::ShopEntry(look),
                        [look](Node& root) { Embed(ShopEntryView, look).BuildOnto(root); });
  }
}

}  // namespace qv
