#pragma once

#include "game/theme/Marks.h"

namespace qv {

class Control;

// All of these sink when pressed and turn grey while not `interactable`.

/// Small suits rows and cells, Large the one action of a whole page.
enum class ButtonSize { Small, Medium, Large };

/// As wide as its wording needs, unless it is given a width or told to fill or grow.
NodeSpec HueButton(Hue hue, Wording wording, ButtonSize size = ButtonSize::Medium);
/// Gold: the one main action of a screen.
NodeSpec MainButton(Wording wording, ButtonSize size = ButtonSize::Medium);
/// Cyan: any other action.
NodeSpec SecondButton(Wording wording, ButtonSize size = ButtonSize::Medium);
/// Dark: "Cancel", "Later".
NodeSpec QuietButton(Wording wording, ButtonSize size = ButtonSize::Medium);
NodeSpec IconTextButton(Hue hue, Artwork icon, Wording wording, ButtonSize size = ButtonSize::Medium);
/// Green, with the currency's picture; for a price in money use `HueButton(Hue::Green, ...)`.
NodeSpec PriceButton(Artwork currency, Wording price, ButtonSize size = ButtonSize::Medium);
/// Pink, with the mark of a video.
NodeSpec AdButton(Wording wording, ButtonSize size = ButtonSize::Medium);
/// Soft text alone: "No, thanks".
NodeSpec LinkButton(Wording wording);

NodeSpec IconButton(Artwork icon, Hue hue = Hue::Dark, float side = 104);
/// Named "Close", "Back" and "Info".
NodeSpec CloseButton();
NodeSpec BackButton();
NodeSpec InfoButton();
/// A square tile with its caption over its lower edge, as beside the stage.
NodeSpec FeatureButton(Artwork icon, Wording caption);

/// A button that spends gems, coins, tickets or money, whatever its colour: for a moment after it is shown it answers
/// no press and fades in, so that a quick tap meant for what stood in its place, such as a second tap on a "Skip" that
/// it replaces, buys nothing. Every button that spends is one, and no other (`NoteSpending` logs one that is not).
NodeSpec Pays(NodeSpec button);
/// For a button that spends only at times, such as a revive that may be free.
void SetPays(Control& button, bool pays);

/// Starts out grey and deaf.
NodeSpec Disabled(NodeSpec control);

}  // namespace qv
