/*
 * Opens screens by name for two commands and pairs each screen with its sample. `show` goes
 * through the screen manager with the sample's record, while `sketch` puts up the bare template
 * without it.
 */
#include "drive/Sample.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/framework/screens/BaseUI.h"
#include "game/framework/screens/ScreenManager.h"

namespace qv::drive {
namespace {

void Show(Session& session, Arguments& args) {
  const UIIndex screen = ScreenNamed(args.Text());
  // A screen that the manager already has needs no template.
  if (!Screens()->FindUI(screen) && !Templates::Has(ScreenPath(screen))) Fail("it has no template");
  const SampleEntry* sample = FindSample(screen);
  Screens()->ShowUI(screen, sample && sample->record ? sample->record() : UIParamRef());
  session.Step();
}

void Sketch(Session& session, Arguments& args) {
  Node* node = Templates::Instantiate(ScreenPath(ScreenNamed(args.Text())), Screens()->GetNode());
  if (!node) Fail("it has no template");
  node->SetActive(true);
  // ShowUI is bypassed here, so the screen is added to the shown list by hand.
  Screens()->lsShow.emplace_back(node->Get<BaseUI>());
  session.Step();
}

const Command kShow({"show", "NAME", Show});
const Command kSketch({"sketch", "NAME", Sketch});

}  // namespace

const SampleEntry* FindSample(UIIndex screen) { return FindBy(Sample::All(), &SampleEntry::screen, screen); }

std::vector<SampleEntry> AllScreenSamples() {
  std::vector<SampleEntry> samples;
  for (int index = 0; index < static_cast<int>(UIIndex::COUNT); ++index) {
    const auto screen = static_cast<UIIndex>(index);
    if (!Templates::Has(ScreenPath(screen))) continue;
    const SampleEntry* found = FindSample(screen);
    samples.push_back(found ? *found : SampleEntry{.screen = screen});
  }
  return samples;
}

UIIndex ScreenNamed(const std::string& name) {
  // An unknown name becomes COUNT, so one test turns away both that and the name COUNT itself.
  const UIIndex screen = ParseEnum<UIIndex>(name).value_or(UIIndex::COUNT);
  if (screen >= UIIndex::COUNT) Fail("there is no screen called {}", name);
  return screen;
}

}  // namespace qv::drive
