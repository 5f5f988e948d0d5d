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

// The words of a wait, with dots that grow beside them.

/// Of the text's size: three dots and a little more.
inline constexpr float kLoadingDotsRoom = 1.f;

/// The words on one label and the dots on another, with room for three dots, so that the words stay still as the dots
/// grow. `Labels` is a `Ref<Label>` or a list of them.
template <class Labels>
NodeSpec LoadingCaption(Labels& words, Labels& dots, float size) {
  const float room = size * kLoadingDotsRoom;
  // As much room before the words as after them, so that they keep to the middle.
  return Row(
      {NodeSpec().Width(room), Caption({}, size).Into(words), LeftAligned(Caption({}, size)).Width(room).Into(dots)});
}

/// The dots at the `step`th beat of a wait: none, then one more at each beat up to three, and again.
std::string LoadingDots(int step);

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
