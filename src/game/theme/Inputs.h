#pragma once

#include <string>
#include <vector>

#include "game/theme/Marks.h"

namespace qv {

class Slider;

/// The pink look of a chosen tab or chip; it starts out hidden.
NodeSpec TabHighlight();
/// A `Toggle` for `Tabs`.
NodeSpec Tab(Wording wording);
/// A button for `Tabs`, for a screen that shows the highlight itself: `TabButton("Daily", TabHighlight().Into(...))`.
NodeSpec TabButton(Wording wording, NodeSpec highlight);
/// A strip that its tabs share evenly. Of toggles, one is on at a time, at first the first.
NodeSpec Tabs(NodeSpecs tabs);
/// A small `Toggle` that stands alone, such as a filter or a deck's number.
NodeSpec Chip(Wording wording, NodeSpec highlight = TabHighlight());

/// A `Toggle`.
NodeSpec Switch(bool on = false);
/// A button whose `Slider` the screen moves from 0, off, to 1, on.
NodeSpec SlidingSwitch();
/// Slides it across, from the other end.
void DoToggle(bool isOn, Slider* slider);
/// A `SettingRow` that ends in one, named "<name>Switch".
NodeSpec SwitchRow(Artwork icon, const std::string& name, Ref<Slider>& slider, Action flip);
NodeSpec Checkbox(Wording wording, bool on = false);
/// A `Slider` from 0 to 1, as wide as its parent.
NodeSpec SliderField(float value = 0);
/// A `TextField` as wide as its parent.
NodeSpec InputField(std::string placeholder, std::string_view icon = "icon_edit");
/// A `Dropdown`.
NodeSpec DropdownField(std::vector<std::string> options = {});

}  // namespace qv
