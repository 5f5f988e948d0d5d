/*
 * Builds the kit's tabs, switches, sliders, text fields and dropdowns as node specs. The layout
 * comes first, with its parts named, and the engine component is attached after it; its setup runs
 * on the built node and finds the parts by those names. A name changed in the layout alone would
 * therefore leave the component without its part. Toggles and the slider field get their starting
 * state through the setters that do not notify.
 */
#include "game/theme/Inputs.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/theme/Panels.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;
using metrics::kTouch;

constexpr float kFieldHeight = 108;
constexpr float kFieldPadding = 32;
constexpr float kKnobSide = 80;
constexpr float kDropdownWidth = 400;
constexpr Insets kChipRim{4, 6};
constexpr auto kOn = "On";
constexpr auto kOff = "Off";

/// Its children named "On" and "Off" are its two looks.
NodeSpec AsToggle(NodeSpec spec, bool on) {
  // Tabs, chips and checkboxes have no child named "Off", so only `Switch` supplies a second
  // picture here.
  return spec.With<Toggle>([on](Toggle& toggle) {
    toggle.onLook = toggle.GetNode()->FindDescendant(kOn);
    toggle.offLook = toggle.GetNode()->FindDescendant(kOff);
    toggle.SetIsOnWithoutNotify(on);
  });
}

// The highlight comes before the words, so it is drawn behind them. Naming it "On" here is what
// lets `AsToggle` find it, whatever the caller called it.
NodeSpec TabFace(const Wording& wording, NodeSpec highlight) {
  return Row({highlight.Named(kOn), Outlined(wording.Sized(text_size::kCaption))})
      .Padding({kGap, 0, kGap, 6})
      .MinSize(kTouch, kTouch);
}

NodeSpec FieldBox(NodeSpecs content) {
  return Row(std::move(content))
      .Background("panel_inset")
      .Padding(kFieldPadding, 0)
      .Gap(kSmallGap)
      .Height(kFieldHeight);
}

// Both the list and its single row start hidden: `DropdownField` hands the row to the dropdown as
// the template for its options. Pivoting on its top at the field's bottom hangs the list 8 units
// below the field.
NodeSpec DropdownList() {
  const NodeSpec item = Row({Caption()})
                            .Justify(Alignment::Start)
                            .Padding(kGap, 0)
                            .Height(kTouch)
                            .FillWidth()
                            .With<Button>()
                            .Named("Option")
                            .Hidden();
  return Column({item})
      .Background("panel_raised")
      .Padding(kSmallGap)
      .At(anchor::kBottom, {0, -8})
      .Pivot(anchor::kTop)
      .FillWidth()
      .Named("Options")
      .Hidden();
}

}  // namespace

NodeSpec TabHighlight() { return Skin("tab_on").Hidden(); }

NodeSpec Tab(Wording wording) { return AsToggle(TabFace(wording, TabHighlight()), false); }

NodeSpec TabButton(Wording wording, NodeSpec highlight) {
  return TabFace(wording, std::move(highlight)).With<Button>();
}

NodeSpec Tabs(NodeSpecs tabs) {
  for (NodeSpec& tab : tabs) tab.Grow();
  return Row(std::move(tabs))
      .Background("panel_inset")
      .Padding(8)
      .FillWidth()
      .With<ToggleGroup>([](ToggleGroup& group) {
        // The group has to know its toggles before it is asked which one is on. A strip of
        // `TabButton`s holds no toggle, hence the null check, and a tab that is already on keeps
        // its place.
        group.AdoptChildren();
        Toggle* first = group.GetNode()->GetInChildren<Toggle>();
        if (first && !group.ActiveToggle()) first->SetIsOnWithoutNotify(true);
      });
}

NodeSpec Chip(Wording wording, NodeSpec highlight) {
  // The panel is added once the chip is built and moved to the front of the children, so it lies
  // behind the highlight. Both use the same rim and so cover the same area.
  return AsToggle(TabFace(wording, highlight.Stretch(kChipRim)), false).Do([](Node& node) {
    Skin("panel_inset", kChipRim).BuildUnder(node).SetAsFirstSibling();
  });
}

NodeSpec Switch(bool on) {
  return AsToggle(Stack({Picture("switch_off").Named(kOff), Picture("switch_on").Named(kOn)}).Height(kTouch), on);
}

NodeSpec SlidingSwitch() {
  // Half a knob plus 2 units, 42 in all, is kept free at each end. Of the 176 units 92 remain for
  // the knob's middle to travel, and its edge stops 2 units short of the end.
  const NodeSpec rail = Group({Icon("knob", kKnobSide).Named("Knob")}).Stretch({kKnobSide / 2 + 2, 0});
  const NodeSpec fill = Skin("pill", {4, 10}).Tint(palette::kGreen).Named("Fill");
  return AsSlider(Stack({Skin("pill_inset", {0, 6}), fill, rail}).Size(176, kTouch))
      .With<Slider>([](Slider& slider) { slider.handle = slider.GetNode()->FindDescendant("Knob"); })
      .With<Button>();
}

void DoToggle(bool isOn, Slider* slider) {
  constexpr float kSeconds = 0.25f;
  // An earlier slide still under way would go on writing its own values, so it is ended before the
  // new one starts.
  KillTweens(slider);
  TweenValue(slider, isOn ? 0 : 1, isOn ? 1 : 0, kSeconds, [slider](float value) { slider->SetValue(value); });
}

NodeSpec SwitchRow(Artwork icon, const std::string& name, Ref<Slider>& slider, Action flip) {
  return SettingRow(std::move(icon), name,
                    SlidingSwitch().Into(slider).Named(name + "Switch").OnClick(std::move(flip)));
}

NodeSpec Checkbox(Wording wording, bool on) {
  // Only the check mark is the "On" look; the empty box stays visible in both states.
  const NodeSpec box = Stack({Picture("checkbox"), Icon("icon_check").Named(kOn)});
  return AsToggle(Row({box, wording.Sized(text_size::kCaption)}).Gap(kGap).Height(kTouch), on);
}

NodeSpec SliderField(float value) {
  const NodeSpec rail = Group({Icon("knob", kKnobSide).Named("Knob")}).Stretch({kKnobSide / 2, 0});
  return Stack({Bar(BarFill(palette::kPink)), rail}).Height(kTouch).FillWidth().With<Slider>([value](Slider& slider) {
    // The parts are assigned before the value, so that the slider already has them when it is set.
    slider.fill = slider.GetNode()->FindDescendant("Fill");
    slider.handle = slider.GetNode()->FindDescendant("Knob");
    slider.SetValueWithoutNotify(value);
  });
}

NodeSpec InputField(std::string placeholder, std::string_view icon) {
  // The hint and the typed text fill the same room, one over the other, and text too long for it
  // is clipped.
  const NodeSpec room = Group({
      Text(std::move(placeholder), text_size::kBody)
          .Tint(palette::kSoft.WithAlpha(0.7f))
          .Stretch()
          .Named("Placeholder"),
      Text({}, text_size::kBody).Stretch().Named("Typed"),
  });
  return FieldBox({Icon(icon, 56), LeftAligned(room).Grow().FillHeight().Clipped()})
      .FillWidth()
      .With<TextField>([](TextField& field) {
        field.label = field.GetNode()->FindDescendant("Typed")->Get<Label>();
        field.placeholder = field.GetNode()->FindDescendant("Placeholder");
      });
}

NodeSpec DropdownField(std::vector<std::string> options) {
  return FieldBox({LeftAligned(Caption()).Grow(), Icon("icon_chevron_down", 48), DropdownList()})
      .Width(kDropdownWidth)
      .With<Dropdown>([options = std::move(options)](Dropdown& dropdown) {
        // This takes the first label found, so the caption has to stay ahead of the list, whose
        // template row holds a label too.
        dropdown.caption = dropdown.GetNode()->GetInChildren<Label>();
        dropdown.list = dropdown.GetNode()->Find("Options");
        dropdown.itemTemplate = dropdown.list->Find("Option");
        // Options come last, since the list and its template row must be in place by then.
        dropdown.SetOptions(options);
      });
}

}  // namespace qv
