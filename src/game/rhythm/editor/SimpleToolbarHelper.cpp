/*
 * Runs a set of tabs in which opening one closes the rest, and builds the rows that the recorder's
 * lists show. Whether a tab is open is read from its panel, with no separate record.
 */
#include "game/rhythm/editor/SimpleToolbarHelper.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace qv::Tessaline {

void SimpleToolbarHelper::Tab::SetActive(bool active) const {
  controlTarget->SetActive(active);
  label->SetText(active ? labelText + " >" : labelText);
}

void SimpleToolbarHelper::Start() {
  for (int index = 0; Tab & tab : tabs) {
    // Read before the first SetActive, which rewrites the label from this text and adds the open
    // tab's marker.
    tab.labelText = tab.label->GetText();
    tab.button->onClick.AddListener(Action::Bound(this, &SimpleToolbarHelper::Toggle, index++));
  }
  CloseEverthing();
  OpenAt(defaultTab);
}

void SimpleToolbarHelper::OpenAt(int index) {
  // The default tab of -1 ends here, leaving all closed.
  if (!HasIndex(tabs, index)) return;
  for (const Tab& tab : tabs) tab.SetActive(&tab == &tabs[index]);
}

void SimpleToolbarHelper::CloseEverthing() {
  for (const Tab& tab : tabs) tab.SetActive(false);
}

void SimpleToolbarHelper::Toggle(int index) {
  tabs[index].controlTarget->IsActive() ? CloseEverthing() : OpenAt(index);
}

Node& AddRow(const Node& prefab, Node& container, const std::string& text) {
  Node& row = *prefab.Clone(&container);
  row.name = text;
  row.GetInChildren<Label>()->SetText(text);
  row.SetActive(true);
  return row;
}

}  // namespace qv::Tessaline
