/*
 * Makes the kit's text styles out of a few changes to labels. A style starts as a plain text spec,
 * and each helper adds a step that runs over every label beneath the node once it is built. Steps
 * run in the order they were added, so a size has to be set before anything that is measured from
 * it.
 */
#include "game/theme/Labels.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace qv {
namespace {

// Of the text's size.
constexpr float kOutlineWidth = 0.1f;
constexpr float kShadowDrop = 0.05f;

/// In canvas units: a thinner one does not part small letters from a bright bar.
constexpr float kThinnestOutline = 4.4f;
/// How much white is mixed into the top of a shout's letters.
constexpr float kShoutShine = 0.75f;
/// None to three dots.
constexpr int kDotSteps = 4;

// The step is only stored here, so `change` must own whatever it needs, and it covers labels
// nested at any depth.
NodeSpec EachLabel(NodeSpec spec, std::function<void(Label&)> change) {
  spec.Do([change = std::move(change)](Node& node) {
    for (Label* label : node.GetAllInChildren<Label>(true)) change(*label);
  });
  return spec;
}

NodeSpec OneLine(NodeSpec labels, float size) {
  return EachLabel(std::move(labels), [size](Label& label) {
    TextStyle& style = label.EditStyle();
    style.size = size;
    style.minSize = text_size::kSmallest;
    style.wrap = false;
    style.ellipsis = true;
  });
}

// Unlike `OneLine`, this leaves wrapping as the label has it and only limits how far the text may
// shrink.
NodeSpec Paragraph(std::string text, float size) {
  return EachLabel(Text(std::move(text), size), [](Label& label) { label.EditStyle().minSize = text_size::kSmallest; });
}

NodeSpec Aligned(NodeSpec labels, TextAlign align) {
  return EachLabel(std::move(labels), [align](Label& label) { label.EditStyle().align = align; });
}

}  // namespace

NodeSpec Shout(std::string text, Hue hue, float size) {
  return EachLabel(Outlined(Caption(std::move(text), size)), [color = HueColor(hue)](Label& label) {
    // The letters run from a pale top to the full hue at the bottom: a colour channel of 0.2
    // becomes 0.8 at the top.
    label.color = Lerp(color, kWhite, kShoutShine);
    label.bottomColor = color;
  });
}

NodeSpec Title(std::string text) { return Outlined(Caption(std::move(text), text_size::kTitle)); }

NodeSpec Heading(std::string text) { return Caption(std::move(text), text_size::kHeading); }

NodeSpec Caption(std::string text, float size) { return OneLine(Text(std::move(text)), size); }

NodeSpec Subtitle(std::string text) { return Caption(std::move(text), text_size::kHint).Tint(palette::kSoft); }

NodeSpec Figure(std::string text, float size) { return Caption(std::move(text), size).Tint(palette::kGold); }

NodeSpec Body(std::string text) { return Paragraph(std::move(text), text_size::kBody); }

NodeSpec Hint(std::string text) { return Paragraph(std::move(text), text_size::kHint).Tint(palette::kSoft); }

NodeSpec LeftAligned(NodeSpec labels) { return Aligned(std::move(labels), TextAlign::Left); }

NodeSpec RightAligned(NodeSpec labels) { return Aligned(std::move(labels), TextAlign::Right); }

NodeSpec Outlined(NodeSpec labels) {
  return EachLabel(std::move(labels), [](Label& label) {
    label.outlineColor = palette::kInk;
    // Text of size 64 gets an edge of 6.4, while size 40 would get 4 and is raised to 4.4. The
    // size is read at this moment, so a later change of size leaves edge and shadow as they were.
    label.outlineWidth = std::max(label.Style().size * kOutlineWidth, kThinnestOutline);
    label.shadowOffset = {0, -label.Style().size * kShadowDrop};
  });
}

// Steps 0 to 3 give none to three dots, and step 4 starts again with none. The step must not be
// negative, as its remainder would turn into a huge length.
std::string LoadingDots(int step) { return std::string(step % kDotSteps, '.'); }

NodeSpec Wording::Sized(float size) const { return OneLine(spec_, size); }

}  // namespace qv
