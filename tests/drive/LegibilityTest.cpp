/*
 * Builds small views, shows them one at a time and reads back what the search for illegible texts
 * says of each. One table holds views that must be faulted, the other views that must pass without
 * a word. Many entries have a near twin in the other table, so that together they mark where a
 * fault begins. The helpers between the fixture and the tests build the parts that several entries
 * share.
 */
#include "drive/Legibility.h"

#include <gmock/gmock.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UIParticles.h"
#include "support/InterfaceFixture.h"

namespace qv::drive {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Legibility : public InterfaceFixture {
 protected:
  /// Every fault found, one a line.
  std::string FaultsOf(const NodeSpec& view, double seconds = 0) {
    // The view gets its frames before time is passed and the search runs. It is destroyed
    // afterwards, with frames run again, so that nothing of it lies over the next view.
    Node& shown = Show(view);
    Frames();
    Pass(seconds);
    std::string faults;
    for (const Illegible& text : FindIllegibleTexts()) faults += text.text + " " + text.fault + "\n";
    shown.Destroy();
    Frames();
    return faults;
  }
};

// At 40 the size alone is no fault, whereas the table's "Tiny" at 20 is one.
NodeSpec Word(std::string text) { return Text(std::move(text), 40); }

/// On one line, ending in "…" where it is too long for its room.
NodeSpec Shortened(std::string text) {
  // Wrapping is turned off so that a long text stays on its one line and has to be shortened.
  return Word(std::move(text)).With<Label>([](Label& label) {
    label.EditStyle().wrap = false;
    label.EditStyle().ellipsis = true;
  });
}

/// Particles that are still flying, from the middle of a node that takes no room.
NodeSpec Particles(ParticleSettings settings) {
  // The settings are captured by value, as the function runs when the view is built, after this
  // call has returned.
  return NodeSpec().Size(0).With<UIParticles>(
      [settings](UIParticles& particles) { particles.emitter.settings = settings; });
}

/// Twinkles about a box of the size for as long as it is shown.
NodeSpec Sparkles(Vec2 area) {
  // The extent is measured from the middle, so an area of 200 by 100 becomes 100 by 50.
  return Particles({.looping = true, .rate = 5, .shape = EmitterShape::Box, .extent = {area / 2.f, 0}, .size = 30});
}

/// A pill that takes taps, of the size.
NodeSpec Pill(Vec2 size) { return Solid(kWhite).Size(size).With<Button>(); }

/// Slides from half over the screen's left edge to `to`, in half a second, as a banner enters.
NodeSpec SlidesIn(NodeSpec text, Vec2 to) {
  // The slide takes 0.5 s. An entry that passes 0.6 s sees the text at rest, and one that passes
  // none sees it still on its way.
  return text.At(anchor::kLeft, {-40, 0}).Do([to](Node& node) { TweenAnchoredPosition(&node, to, 0.5f); });
}

/// A row and a half show.
NodeSpec Rows() {
  // Nine rows of 60 make 540 in a window of 100, so the second row shows 40 of its 60 and is cut.
  return Scrolling(Column(Times(9, [](int) { return Word("Row").Height(60); }))).Size(400, 100);
}

// In a stack the later child lies on top, so the text comes first wherever something is to cover
// it. The coin is 200 wide and moved by 60 each way: its middle is about 85 from the text's, less
// than its radius of 100, so its face covers the word. The confetti starts 500 above with a speed
// of 10 and a gravity of 200, and falls 30 + 900 = 930 in its 3 seconds, enough to reach the text.
// No seconds are passed for it, so the fault concerns where particles will fly.
TEST_F(Legibility, FindsTextsThatAreCutCoveredOrTooSmall) {
  const struct {
    const char* name;
    NodeSpec view;
    const char* fault;
    double seconds = 0;
  } cases[] = {
      {"its box is too low", Word("Words that wrap onto a second line").Size(240, 50), "is cut by its box"},
      {"nothing of it is left but the ellipsis", Shortened("Wolf").Size(40, 60), "is cut by its box"},
      {"a mask cuts it", Group({Word("Much too wide for it")}).Size(150, 80).Clipped(), "is cut by the mask"},
      {"it leaves the screen", Word("Edge").At(anchor::kLeft, {-30, 0}), "runs off the screen"},
      {"it slides to a stop over the edge", SlidesIn(Word("Edge"), {-10, 0}), "runs off the screen", 0.6},
      {"a picture lies on it", Stack({Word("Covered"), Solid(kWhite).Size(60)}), "lies under"},
      {"a picture hides it whole", Stack({Word("Gone"), Solid(kWhite).Size(600)}), "lies under"},
      {"a coin's face lies on it", Stack({Word("Covered"), Picture("coin").Size(200).Nudge({60, 60})}), "lies under"},
      {"a text lies on it", Stack({Word("Underneath"), Word("Above")}), "lies under the text of"},
      {"a hint over a darkened screen",
       Stack({Word("Darkened"), Solid(kBlack.WithAlpha(0.8f)).Stretch().MeantToOverlap("darkness"),
              Solid(kWhite).Size(60)}),
       "lies under"},
      {"a list cuts it at its edge", Rows(), "is cut by the mask"},
      {"it is tiny", Text("Tiny", 20), "units tall"},
      {"it runs over a pill beside it", Stack({Pill({100, 60}).Nudge({120, 0}), Word("Neon Boardwalk")}), "runs into"},
      {"sparkles twinkle over it", Stack({Word("x1"), Sparkles({200, 100})}), "lies under the particles of"},
      {"confetti falls onto it from far above",
       Stack({Word("x34"), Particles({.looping = true,
                                      .rate = 5,
                                      .direction = {0, -1, 0},
                                      .lifetime = 3,
                                      .speed = 10,
                                      .size = 20,
                                      .gravity = {0, -200, 0}})
                               .Nudge({0, 500})}),
       "lies under the particles of"},
      {"stars still fly out over it",
       Stack({Word("Stage"), Particles({.duration = 0, .bursts = {{0, 20}}, .speed = 300, .size = 30, .drag = 2})}),
       "lies under the particles of"},
  };
  // Only the named fault has to be among those found; a view may have others as well.
  for (const auto& each : cases) EXPECT_THAT(FaultsOf(each.view, each.seconds), HasSubstr(each.fault)) << each.name;
}

// Here the coin is moved by 125 and 115, which puts its middle about 170 from the text's. Its face
// then ends some 70 short of the word's middle, and only the bare corner of the picture lies
// there. The veil has an alpha of 0.3 where the covering darkness has 0.8. The sparkles come
// before the text in one stack, and so lie behind it, and stand 300 away in another. The banner is
// looked at while it still hangs over the edge, but it is bound for 100 inside.
TEST_F(Legibility, LetsBeWhatReadsWholeOrIsMeant) {
  const struct {
    const char* name;
    NodeSpec view;
  } cases[] = {
      {"a label on its button", Stack({Solid(kWhite).Size(300, 100), Word("Go")})},
      {"a banner's name as it slides in over the edge", SlidesIn(Word("Laser Focus"), {100, 0})},
      {"a long name that ends in an ellipsis", Shortened("Alexandra Moonlight of the Lanes").Size(240, 60)},
      {"a label within its own pill", Group({Word("Buy for 1200")}).Size(120, 60).With<Button>()},
      {"a label beside a pill", Row({Word("Stage"), Pill({100, 60})}).Gap(10)},
      {"a toast on its own plate over a pill",
       Stack({Pill({100, 60}).Nudge({120, 0}), Stack({Solid(kBlack).Size(400, 80), Word("Neon Boardwalk")})})},
      {"a pill set aside under a popup's dim",
       Stack({Pill({100, 60}).Nudge({120, 0}), Solid(kBlack.WithAlpha(0.5f)).Stretch().MeantToDim("dim"),
              Word("Neon Boardwalk")})},
      {"a faint veil", Stack({Word("Seen"), Solid(kBlack.WithAlpha(0.3f)).Size(400)})},
      {"a coin's bare corner", Stack({Word("OK"), Picture("coin").Size(200).Nudge({125, 115})})},
      {"a dim that is meant", Stack({Word("Below"), Solid(kBlack.WithAlpha(0.8f)).Stretch().MeantToOverlap("dim")})},
      {"a popup over a dim",
       Stack({Word("Below"), Solid(kBlack.WithAlpha(0.5f)).Stretch().MeantToDim("dim"), Solid(kWhite).Size(60)})},
      {"a page over it", Group({Word("Gone"), Solid(kBlack).Stretch()}).Stretch()},
      {"a long list cut at its edge", Rows().MeantToOverlap("long")},
      {"sparkles behind it", Stack({Sparkles({200, 100}), Word("x1")})},
      {"sparkles that stay clear of it", Stack({Word("x1"), Sparkles({100, 50}).Nudge({0, 300})})},
      {"stars that have flown",
       Stack({Word("Stage"), Particles({.duration = 0, .bursts = {{0, 20}}, .lifetime = 0.001f})})},
      {"a flash of added light",
       Stack({Word("Bright"), Particles({.additive = true, .looping = true, .rate = 5, .speed = 0, .size = 600})})},
  };
  // Stricter than the other test: one fault of any kind, on any text in the view, fails the entry.
  for (const auto& each : cases) EXPECT_THAT(FaultsOf(each.view), IsEmpty()) << each.name;
}

}  // namespace
}  // namespace qv::drive
