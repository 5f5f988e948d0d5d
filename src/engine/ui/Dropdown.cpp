/*
 * Holds a list of options and the index of the chosen one. Opening clones an item for each option,
 * whose button leads to `Choose`, which closes the list and sets the value. Items stay until the
 * next opening replaces them.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The old index may lie beyond the new options; this holds it within them without telling
  // listeners.
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
  const int old = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and 2 chosen, `SetValue(9)` gives 2 again and
  // tells no one.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Without options, `Count` - 1 is -1 and the outer `max` makes the index 0, which must not be
  // looked up.
  value_ = std::max(0, std::min(index, Count(options_) - 1));
  if (caption) caption->SetText(options_.empty() ? std::string() : options_[value_]);
}

bool Dropdown::IsOpen() const { return list && list->IsActive(); }

void Dropdown::Open() {
  for (Node* item : std::exchange(items_, {})) {
    if (item) item->Destroy();
  }
  for (int index = 0; index < Count(options_); ++index) {
    items_.emplace_back(itemTemplate->Clone(itemTemplate->Parent(), [&](Node& item) {
      // A clone of the hidden template would be hidden too.
      item.SetActive(true);
      item.GetInChildren<Label>()->SetText(options_[index]);
      item.GetOrAdd<Button>()->onClick.Bind(Action::Bound(this, &Dropdown::Choose, index));
    }));
  }
  Canvas& layer = *list->GetOrAdd<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = kListSortingOrder;
  list->SetActive(true);
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) IsOpen() ? Close() : Open();
}

void Dropdown::OnEnable() {
  Control::OnEnable();
  Close();
  SetValueWithoutNotify(value_);
}

void Dropdown::Update() {
  // `list` has to lie under this node, or a press on an option counts as outside.
  if (IsOpen() && ui::WasPressedOutside(*GetNode())) Close();
}

void Dropdown::Choose(int index) {
  // Closed first, so that listeners find the list already shut.
  Close();
  SetValue(index);
}

}  // namespace qv
