/*
 * Adds conditions on what is on screen, and a command that prints the whole view as JSON. A
 * condition reads its arguments once and returns a probe; the probe looks at the screen afresh on
 * each call, so it can be asked again frame after frame.
 */
#include <algorithm>
#include <cstdio>

#include "drive/Command.h"
#include "drive/Legibility.h"
#include "drive/Sample.h"
#include "drive/View.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"

namespace qv::drive {
namespace {

Probe ScreenIsVisible(Session&, Arguments& args) {
  // Turning the name into an enum value and back gives it the spelling that VisibleScreens uses.
  return [name = std::string(EnumName(ScreenNamed(args.Text())))] { return Finding{Contains(VisibleScreens(), name)}; };
}

Probe TextIsVisible(Session&, Arguments& args) {
  return [text = args.Text()] {
    return Finding{std::ranges::count(ui::VisibleLabels(), text, &VisibleElement::text) > 0};
  };
}

Probe TextsAreLegible(Session&, Arguments&) {
  return [] {
    std::string faults;
    for (const Illegible& text : FindIllegibleTexts())
      faults += fmt::format("\n  {} {}: {}", ToJson(text.text), text.fault, text.path);
    // The condition holds when no fault was found; otherwise the list itself is the explanation.
    return Finding{faults.empty(), faults};
  };
}

Probe SceneIsActive(Session&, Arguments& args) {
  const std::string name = args.Text();
  // Without this check a misspelled name would merely never match, and look like a scene that does
  // not come.
  if (!Scenes::Has(name)) Fail("there is no scene called {}", name);
  return [name] { return Finding{Scenes::Active()->Name() == name}; };
}

void Dump(Session&, Arguments&) {
  fmt::print("{}\n", ToJson(View::Now()));
  // Output to a pipe is buffered, so without the flush a reader would not get the dump at once.
  std::fflush(stdout);
}

const Condition kScreen({"screen", "NAME", ScreenIsVisible});
const Condition kText({"text", "\"TEXT\"", TextIsVisible});
const Condition kLegible({"legible", "", TextsAreLegible});
const Condition kScene({"scene", "NAME", SceneIsActive});
const Command kDump({"dump", "", Dump});

}  // namespace
}  // namespace qv::drive
