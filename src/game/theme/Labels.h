#pragma once

#include <string>

#include "engine/ui/NodeSpec.h"
#include "game/theme/Metrics.h"
#include "game/theme/Palette.h"

namespace qv {

// These keep to one line, shrinking and then ending in "…" where there is too little room.

/// Huge, shaded and outlined: "VICTORY", a countdown, a score.
NodeSpec Shout(std::string text = {}, Hue hue = Hue::Gold, float size = text_size::kShout);
NodeSpec Title(std::string text = {});
NodeSpec Heading(std::string text = {});
NodeSpec Caption(std::string text = {}, float size = text_size::kCaption);
/// Small and soft: an artist's name, "12 / 64".
NodeSpec Subtitle(std::string text = {});
/// A gold figure that matters.
NodeSpec Figure(std::string text = {}, float size = text_size::kHeading);

// These wrap.

NodeSpec Body(std::string text = {});
/// A small, soft explanation.
NodeSpec Hint(std::string text = {});

// These change every label that they are given.

NodeSpec LeftAligned(NodeSpec labels);
NodeSpec RightAligned(NodeSpec labels);
/// With an ink edge, for text that lies on a picture or a bright colour.
NodeSpec Outlined(NodeSpec labels);

/// What a piece of the kit says: a fixed text, or a label that the screen keeps (`Caption().Into(ui.txtName)`). The
/// piece gives it its size.
class Wording {
 public:
  Wording(const char* text) : spec_(Caption(text)) {}
  Wording(std::string text) : spec_(Caption(std::move(text))) {}
  Wording(NodeSpec labels) : spec_(std::move(labels)) {}

  /// On one line, at that size.
  NodeSpec Sized(float size) const;

 private:
  NodeSpec spec_;
};

}  // namespace qv
