#pragma once

#include "game/theme/Marks.h"

namespace qv {

// Panels are padded columns as wide as their parent, unless they are given a width.

NodeSpec Panel(NodeSpecs content);
/// Dark and sunken, to group things inside a popup or a panel.
NodeSpec Well(NodeSpecs content);
/// See-through, over a stage.
NodeSpec GlassPanel(NodeSpecs content);
/// Bright, for an offer or a shop tile. Its labels are outlined.
NodeSpec Banner(Hue hue, NodeSpecs content);
/// White, with ink text, as large as its content: a hint that someone speaks.
NodeSpec SpeechBubble(NodeSpec text);

/// A title on a band with folded ends.
NodeSpec Ribbon(Wording title, Hue hue = Hue::Pink);
/// A heading between two rules.
NodeSpec SectionHeader(Wording title);
NodeSpec Divider();

/// One entry of a list, as wide as its parent. Let one of its children `Grow`, as `RowText` does.
NodeSpec ListRow(NodeSpecs content);
/// A row's name over a second line (a `Subtitle`, a `Bar`), taking the room that the rest leave.
NodeSpec RowText(Wording name, NodeSpecs below = {});
/// A row with an icon, a name and a control at its end.
NodeSpec SettingRow(Artwork icon, Wording name, NodeSpec control);
/// Buttons side by side, sharing the width.
NodeSpec ButtonRow(NodeSpecs buttons);

// Scroll areas take the room that their parent has left; in a popup give them a height.

/// `content` scrolls as it is, so that a screen can keep it and add to it: `ScrollArea(List().Into(ui.transContent))`.
NodeSpec ScrollArea(NodeSpec content, Axis axis = kVertical);
/// A `RecyclingList` of cells cloned from the templates.
NodeSpec RecyclingArea(NodeSpecs cellTemplates, Axis axis = kVertical);
/// A column and a grid with the usual gaps.
NodeSpec List(NodeSpecs rows = {});
NodeSpec TileGrid(int columns, NodeSpecs tiles = {});

}  // namespace qv
