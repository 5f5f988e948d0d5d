/*
 * Ties each toggle to a panel and an event. Start groups the toggles, listens to them and applies
 * their present states at once; later changes reach OnToggleChanged through the listeners.
 */
#include "game/framework/widgets/ToggleGroupHandler.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"

namespace qv {

void ToggleGroupHandler::Start() {
  if (!toggleGroup) toggleGroup = GetNode()->GetOrAdd<ToggleGroup>();
  for (int index = 0; index < Count(toggleItems); ++index) {
    Toggle* toggle = toggleItems[index].toggle;
    if (!toggle) continue;
    toggle->SetGroup(toggleGroup);
    // Captures the index and looks the item up at each change, so toggleItems must keep its order
    // after Start.
    toggle->onValueChanged.AddListener({this, [this, index](bool isOn) { OnToggleChanged(toggleItems[index], isOn); }});
    OnToggleChanged(toggleItems[index], toggle->IsOn());
  }
}

void ToggleGroupHandler::OnToggleChanged(const ToggleItem& item, bool isOn) {
  if (item.target) item.target->SetActive(isOn);
  if (isOn) item.onToggleOn.Invoke();
}

void ToggleGroupHandler::SetToggleOn(int index) {
  if (HasIndex(toggleItems, index)) SetToggleOn(toggleItems[index].toggle.Get());
}

void ToggleGroupHandler::SetToggleOn(Toggle* toggle) {
  if (toggle) toggle->SetIsOn(true);
}

}  // namespace qv
