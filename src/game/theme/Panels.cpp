/*
 * Builds the containers that screens are laid out with: padded boxes, ribbons, headings, rows and
 * scroll areas. The panels and the banner go through one helper and differ in their background
 * sprite, with outlining added for the banner. Both kinds of scroll area share a padding and a
 * masked frame whose numbers must match, since one undoes the other at the sides.
 */
#include "game/theme/Panels.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace qv {
namespace {

using metrics::kGap;

constexpr float kPanelPadding = 28;
constexpr float kRowGap = 16;
constexpr float kRowHeight = 140;
constexpr Insets kRowPadding{kGap, 16, kGap, 22};
constexpr float kRuleHeight = 4;
/// Scrolling content fades out over this length at both ends.
constexpr float kScrollFade = 16;
/// A scroll area clips this far beyond its sides, so that badges and glows on its outer cells stay whole.
constexpr float kOverhang = 20;

constexpr Vec2 kRibbonSize{680, 152};
// With the minimum from `kRibbonSize`, a ribbon is between 680 and 820 wide.
constexpr float kRibbonMaxWidth = 820;
/// Leaves the band between the folded ends, above its lip.
constexpr Insets kRibbonFace{92, 0, 92, 34};
constexpr float kRibbonTextSize = 58;

NodeSpec Box(std::string_view sprite, NodeSpecs content) {
  return Column(std::move(content)).Background(sprite).Padding(kPanelPadding).Gap(kRowGap).FillWidth();
}

NodeSpec Rule(std::string_view sprite) {
  return Group({Skin(sprite).Tint(palette::kPurple.WithAlpha(0.6f))}).Height(kRuleHeight);
}

// Across the scroll axis this gives back the 20 by which `Framed` widens the area, so cells still
// line up with the parent's sides. Along the axis it equals the mask's softness, so the first and
// last cells rest clear of the fade.
Insets ScrollPadding(Axis axis) {
  return axis == kVertical ? Insets(kOverhang, kScrollFade) : Insets(kScrollFade, kOverhang);
}

// Negative insets push the area, and the mask on it, 20 past the group's sides across the scroll
// axis. The group is what takes the room in the parent's layout, so the overhang doesn't widen
// anything there.
NodeSpec Framed(NodeSpec area, Axis axis) {
  area.Stretch(axis == kVertical ? Insets(-kOverhang, 0) : Insets(0, -kOverhang));
  return Group({area.With<Mask>([axis](Mask& mask) { mask.softness[axis] = kScrollFade; })}).Fill();
}

}  // namespace

NodeSpec Panel(NodeSpecs content) { return Box("panel", std::move(content)); }

NodeSpec Well(NodeSpecs content) { return Box("panel_inset", std::move(content)); }

NodeSpec GlassPanel(NodeSpecs content) { return Box("panel_glass", std::move(content)); }

NodeSpec Banner(Hue hue, NodeSpecs content) { return Outlined(Box(HueSprite("banner", hue), std::move(content))); }

NodeSpec SpeechBubble(NodeSpec text) {
  return Column({Skin("bubble"), text.Tint(palette::kInk)}).Padding({44, 32, 44, 40}).MaxWidth(metrics::kPopupWidth);
}

NodeSpec Ribbon(Wording title, Hue hue) {
  return Row({Skin(HueSprite("ribbon", hue)), Outlined(title.Sized(kRibbonTextSize))})
      .Padding(kRibbonFace)
      .MinSize(kRibbonSize.x, 0)
      .MaxWidth(kRibbonMaxWidth)
      .Height(kRibbonSize.y);
}

NodeSpec SectionHeader(Wording title) {
  const NodeSpec spark = Icon("sparkle", 36).Tint(palette::kGold);
  return Row({Rule("rule_end").Grow(), spark, Outlined(title.Sized(text_size::kHeading)), spark,
              Rule("rule_end").Grow().Scale({-1, 1})})
      .Gap(kRowGap)
      .Height(80)
      .FillWidth();
}

NodeSpec Divider() { return Rule("divider").FillWidth(); }

NodeSpec ListRow(NodeSpecs content) {
  return Row(std::move(content))
      .Background("panel_raised")
      .Padding(kRowPadding)
      .Gap(kGap)
      .MinSize(0, kRowHeight)
      .FillWidth();
}

NodeSpec RowText(Wording name, NodeSpecs below) {
  return Column({LeftAligned(name.Sized(text_size::kBody))})
      .Children(std::move(below))
      .Align(Alignment::Start)
      .Gap(6)
      .Grow();
}

NodeSpec SettingRow(Artwork icon, Wording name, NodeSpec control) {
  return ListRow({icon.Sized(76), RowText(std::move(name)), std::move(control)});
}

NodeSpec ButtonRow(NodeSpecs buttons) {
  for (NodeSpec& button : buttons) {
    // Growing shares out the width, but a button's own minimum width would stop it from shrinking
    // to its share, so that minimum is dropped.
    button.Grow().With<LayoutElement>([](LayoutElement& element) { element.EditRules().minSize.x = 0; });
  }
  return Row(std::move(buttons)).Gap(kGap).FillWidth();
}

NodeSpec ScrollArea(NodeSpec content, Axis axis) {
  // The padding goes on the content itself here, whereas a recycling list is handed it as an
  // argument.
  return Framed(Scrolling(content.Padding(ScrollPadding(axis)), axis), axis);
}

NodeSpec RecyclingArea(NodeSpecs cellTemplates, Axis axis) {
  return Framed(Recycling(std::move(cellTemplates), axis, kRowGap, ScrollPadding(axis)), axis)
      .MeantToOverlap("a long list cuts its rows at its edges until it is scrolled");
}

NodeSpec List(NodeSpecs rows) { return Column(std::move(rows)).Gap(kRowGap).FillWidth(); }

NodeSpec TileGrid(int columns, NodeSpecs tiles) { return Grid(columns, std::move(tiles)).Gap(kGap); }

}  // namespace qv
